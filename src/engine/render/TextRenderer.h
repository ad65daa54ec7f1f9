#pragma once
// Text through SDL_ttf with DejaVu Sans, two ways: a string rendered once per (size, weight, outline)
// into a cached white texture and copied at draw time (the UI), or glyphs from a glyph atlas added to a
// sprite batch as quads (world text, so that a crowd's numbers take one draw call). Both look the same.

#include "engine/render/Camera2D.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderTypes.h"

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SpriteBatch;

enum class TextAlign { Left, Center, Right };

/// How a string is drawn. Sizes are pixels (font point size at 1:1).
struct TextStyle {
    int size = 18;
    Color color = Color::White();
    bool bold = false;
    TextAlign align = TextAlign::Left;
    float anchorY = 0.0f; ///< 0: position is the text's top, 0.5: its middle, 1: its bottom
    int outline = 0;      ///< px of outline around the glyphs; 0 = none
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0, 0}; ///< px; (0, 0) = no shadow
    Color shadowColor{0, 0, 0, 0.6f};
    int wrapWidth = 0; ///< px; > 0 wraps lines at this width
};

/// Owns the fonts and the texture cache. Missing fonts log a warning once and every call then draws
/// nothing (and measures zero). Textures belong to one renderer: ReleaseTextures before it goes.
class TextRenderer {
  public:
    static constexpr size_t kDefaultCacheLimit = 256; ///< cached strings kept before LRU eviction
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Points the renderer at other font files (tests); takes effect for the next draw.
    void SetFontPaths(std::string regular, std::string bold);
    /// True when the font files open.
    bool Available();

    /// Draws `text` at `position` (screen px) aligned per `style`; returns the drawn size in px.
    Vec2 Draw(SDL_Renderer* renderer, std::string_view text, Vec2 position, const TextStyle& style);
    /// Draws at a world point through `camera`, `worldHeight` units tall (style.size is ignored).
    Vec2 DrawWorld(SDL_Renderer* renderer, const Camera2D& camera, std::string_view text, Vec2 worldPosition,
                   float worldHeight, TextStyle style);
    /// As Draw, but adds the glyphs to `batch` in sorting `order` (they draw when it does). No wrapping.
    Vec2 AddToBatch(SpriteBatch& batch, SDL_Renderer* renderer, std::string_view text, Vec2 position,
                    const TextStyle& style, int order = 0);
    /// As DrawWorld, through the batch.
    Vec2 AddWorldToBatch(SpriteBatch& batch, SDL_Renderer* renderer, const Camera2D& camera,
                         std::string_view text, Vec2 worldPosition, float worldHeight, TextStyle style,
                         int order = 0);
    /// Starts the glyph pages over when they filled up; call before a frame's first AddToBatch.
    void TrimGlyphs() { m_glyphs.TrimIfFull(); }
    const GlyphAtlas& Glyphs() const { return m_glyphs; }
    /// Size in px the text would take; fonts only, no renderer needed.
    Vec2 Measure(std::string_view text, int size, bool bold = false, int wrapWidth = 0);

    void SetCacheLimit(size_t entries);
    size_t CacheSize() const { return m_lru.size(); }
    /// Destroys every cached texture and the glyph pages (fonts stay open).
    void ReleaseTextures();

  private:
    struct Entry {
        std::string key;
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0;
    };
    TTF_Font* Font(int size, bool bold, int outline);
    Entry* Lookup(SDL_Renderer* renderer, std::string_view text, const TextStyle& style);
    SDL_Texture* RenderTexture(SDL_Renderer* renderer, TTF_Font* font, std::string_view text, int wrap,
                               int* w, int* h);
    void Evict();
    void CloseFonts();
    struct PlacedGlyph {
        const Glyph* glyph;
        int pen;
    };
    /// Lays `text` out in `font` into `line`; gives the ink's leftmost px from the first pen (<= 0)
    /// and the width SDL_ttf's surface of the string would have.
    void LayOut(SDL_Renderer* renderer, TTF_Font* font, std::uint32_t face, std::string_view text,
                std::vector<PlacedGlyph>& line, int* left, int* width);
    /// Adds a laid-out line whose first pen is at (x, y), y the line's top.
    void EmitLine(SpriteBatch& batch, const std::vector<PlacedGlyph>& line, int x, int y, Color color,
                  int order) const;

    std::string m_regularPath = kRegularFont;
    std::string m_boldPath = kBoldFont;
    std::map<long long, TTF_Font*> m_fonts;
    std::list<Entry> m_lru; ///< most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
    std::string m_keyScratch;
    GlyphAtlas m_glyphs;
    std::vector<PlacedGlyph> m_fillLine, m_outlineLine;
    size_t m_limit = kDefaultCacheLimit;
    SDL_Renderer* m_owner = nullptr;
    bool m_ttfReady = false;
    bool m_fontsMissing = false;
};

} // namespace engine
