#pragma once
// All looks packed into a few atlas pages so that sprites batch into a handful of draw calls.

#include "engine/render/PixelArt.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// Index of a registered look; stable from registration on, valid before the atlas is built.
using LookId = std::uint32_t;
inline constexpr LookId kNoLook = 0xFFFFFFFFu;

/// Where a look landed in the atlas and how big it is in the world.
struct LookInfo {
    int page = -1;          ///< atlas page; -1 until built (or when the look did not fit)
    RectI source;           ///< pixel rect in the page
    float u0 = 0, v0 = 0;   ///< normalized texture coords of the top-left corner
    float u1 = 0, v1 = 0;   ///< ... and of the bottom-right corner
    Vec2 size;              ///< world units (pixels / pixelsPerUnit)
    Vec2 pivot{0.5f, 0.5f}; ///< 0..1 from the bottom-left
};

/// Registry of looks plus their packed pages. Register at start-up, Build() once (or again after
/// more registrations), then CreateTextures() for the renderer that draws them. CPU-only until then,
/// so headless runs can resolve look ids without a renderer.
class TextureAtlas {
  public:
    static constexpr int kMaxPageSize = 2048; ///< px, each side
    static constexpr int kPadding = 1;        ///< px of transparent gap around every look
    /// Looks every atlas starts with, each one world unit across, pivot in the middle.
    static constexpr LookId kWhiteLook = 0;   ///< plain white square (untextured quads, tinted)
    static constexpr LookId kSoftDotLook = 1; ///< white radial glow (soft particles)
    static constexpr LookId kHardDotLook = 2; ///< white square dot (particles at low quality)

    /// `maxPageSize` (px, clamped to 16..kMaxPageSize) lets tests force several pages.
    explicit TextureAtlas(int maxPageSize = kMaxPageSize);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    /// Adds a look, or replaces the one with the same name (keeping its id). Marks the atlas unbuilt.
    LookId Register(LookDef def);
    /// Id of the look named `name`; kNoLook (with a one-time warning) when there is none.
    LookId Find(std::string_view name) const;
    bool Has(std::string_view name) const { return m_byName.count(std::string(name)) > 0; }
    size_t LookCount() const { return m_defs.size(); }
    const LookDef& Def(LookId id) const;
    /// Placement of a look; a default (page -1) info for an unknown id.
    const LookInfo& Info(LookId id) const;

    /// Rasterises and shelf-packs every look into pages of at most the page size. A look larger than
    /// a page is left out (page -1) with a warning; returns false then. Drops the previous textures.
    bool Build();
    bool IsBuilt() const { return m_built; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    /// RGBA32 pixels of a page (owned by the atlas).
    SDL_Surface* Page(int page) const;

    /// Makes one texture per page for `renderer` (nearest sampling, alpha blend); builds first if
    /// needed. Call again after the renderer was recreated.
    bool CreateTextures(SDL_Renderer* renderer);
    /// Destroys the textures; must run before their renderer is destroyed.
    void ReleaseTextures();
    SDL_Texture* Texture(int page) const;
    SDL_Renderer* TextureOwner() const { return m_textureOwner; }

  private:
    struct Placement {
        LookId id;
        int w, h;
    };
    void ReleasePages();
    void PackPages(const std::vector<PixelImage>& images);
    void BlitImage(const PixelImage& image, SDL_Surface* page, int x, int y);

    std::vector<LookDef> m_defs;
    std::vector<LookInfo> m_infos;
    std::unordered_map<std::string, LookId> m_byName;
    std::vector<SDL_Surface*> m_pages;
    std::vector<SDL_Texture*> m_textures;
    SDL_Renderer* m_textureOwner = nullptr;
    int m_maxPageSize = kMaxPageSize;
    bool m_built = false;
};

} // namespace engine
