#pragma once
// The text fonts' glyphs packed into a few pages, each one rendered once per size, weight and outline,
// so that world text draws as quads of the sprite batch instead of a texture per string.

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Where a glyph's ink landed and how it sits on the pen; px.
struct Glyph {
    int page = -1;   ///< -1: no ink (a space) or no room left
    RectI source;    ///< the inked pixels in the page
    int left = 0;    ///< ink's left edge from the pen
    int top = 0;     ///< ink's top edge from the line's top
    int advance = 0; ///< pen step to the next glyph
};

/// Pages of white glyphs with alpha, sampled nearest: drawn 1:1 they match whole-string rendering.
/// Each glyph keeps a transparent gap around it, so neighbours never bleed. Textures belong to one
/// renderer; pages are made (and glyphs uploaded) as glyphs are first asked for. Main thread only.
class GlyphAtlas {
  public:
    static constexpr int kPageSize = 1024; ///< px, each side
    static constexpr int kPadding = 1;     ///< px of transparent gap around every glyph
    static constexpr int kMaxPages = 4;

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph of `codepoint` in `font`, which `face` names (one font per face); rendered on first
    /// use. A glyph that finds no room comes back with page -1 (and a warning once).
    const Glyph& Get(SDL_Renderer* renderer, TTF_Font* font, std::uint32_t face, std::uint32_t codepoint);
    SDL_Texture* Texture(int page) const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    size_t GlyphCount() const { return m_glyphs.size(); }
    /// Starts over (keeping the pages) once they are nearly full; call between frames' text.
    void TrimIfFull();
    /// Forgets every glyph and frees pages and textures; before their renderer goes.
    void Release();

  private:
    struct Page {
        SDL_Surface* pixels = nullptr;
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfH = 0;
    };
    Glyph Render(TTF_Font* font, std::uint32_t codepoint);
    bool Place(int w, int h, int* page, int* x, int* y);
    bool AddPage();
    void Forget();

    std::vector<Page> m_pages;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    SDL_Renderer* m_owner = nullptr;
    bool m_full = false;
};

} // namespace engine
