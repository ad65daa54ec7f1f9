#pragma once
// Collects a frame's sprites and draws them sorted, one geometry call per run of one atlas page.

#include "engine/render/Camera2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextureAtlas.h"

#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace engine {

/// One sprite to draw this frame.
struct SpriteDraw {
    LookId look = kNoLook;
    Affine2D transform;          ///< look-local world units to world; may mirror (negative determinant)
    Color tint = Color::White(); ///< multiplies the look's pixels
    bool flipX = false;          ///< mirrors the look about its pivot, on top of the transform
    int order = 0;               ///< sorting order: lower draws first (further back)
};

/// Sprites are drawn by (layer, order, page), ties in submission order. Consecutive sprites on the same
/// page share a draw call even across orders and layers, so 5,000 sprites on one page take one call.
/// Besides atlas looks the batch takes screen-space quads of other textures (glyphs); each texture
/// counts as a page of its own.
/// Buffers keep their capacity between frames: steady-state frames do not allocate.
/// Not thread-safe; Add may be called any time between Clear and Build.
class SpriteBatch {
  public:
    /// Most sprites one batch accepts per frame; further ones are dropped with a warning.
    static constexpr std::uint32_t kMaxSprites = 1u << 24;

    /// Starts a new frame's list.
    void Clear();
    void Add(const SpriteDraw& sprite);
    void Add(LookId look, const Affine2D& transform, Color tint = Color::White(), bool flipX = false,
             int order = 0);
    /// A quad of `texture` in screen px (y down), `uv` its normalized source rect; drawn without the
    /// camera, 1:1 when the sizes match. At most kMaxQuadTextures textures a frame.
    void AddScreenQuad(SDL_Texture* texture, const RectF& screen, const RectF& uv, Rgba8 color,
                       int order = 0);
    /// What is added from now on draws over everything of lower layers, whatever its order. 0..3;
    /// Clear goes back to 0. Orders are kept within +-2^29.
    void SetLayer(int layer);
    size_t Size() const { return m_items.size(); }

    /// Sorts and makes screen-space vertices for `camera`; sprites wholly off screen or with an
    /// unbuilt or unknown look are skipped. Returns the number of draw calls Submit will make.
    int Build(const TextureAtlas& atlas, const Camera2D& camera);
    /// Issues the draw calls made by the last Build; returns how many succeeded.
    int Submit(SDL_Renderer* renderer, const TextureAtlas& atlas);
    /// Build then Submit.
    int Draw(SDL_Renderer* renderer, const TextureAtlas& atlas, const Camera2D& camera);

    static constexpr int kMaxQuadTextures = 64;

    /// Draw calls planned by the last Build.
    int DrawCalls() const { return static_cast<int>(m_runs.size()); }
    /// Of those, the calls that carry something of `layer`.
    int DrawCallsWithLayer(int layer) const;
    /// Sprites that got vertices in the last Build (after culling).
    size_t VisibleCount() const { return m_visible; }
    /// Vertices of the last Build, in draw order (for tests and tools).
    const ScreenVertex* Vertices() const { return m_vertices.data(); }

  private:
    struct Item {
        Affine2D transform;
        LookId look;
        int order;
        Rgba8 tint;
        bool flipX;
        bool screenQuad; ///< `look` indexes m_screenQuads
        std::uint8_t layer;
    };
    struct ScreenQuad {
        ScreenVertex corners[4];
        int page;
    };
    struct Run {
        int page;
        std::uint32_t firstQuad;
        std::uint32_t quadCount;
        std::uint8_t layers; ///< bit per layer present
    };
    static constexpr int kQuadPageBase = 192; ///< pages from here on are screen-quad textures
    int PageOf(const Item& item, const TextureAtlas& atlas) const;
    bool EmitScreenQuad(const ScreenQuad& quad, ScreenVertex* out) const;
    SDL_Texture* PageTexture(int page, const TextureAtlas& atlas) const;
    void SortKeys(const TextureAtlas& atlas);
    bool EmitQuad(const Item& item, const LookInfo& info, const Affine2D& toScreen, ScreenVertex* out) const;
    void EnsureIndices(std::uint32_t quads);

    std::vector<Item> m_items;
    std::vector<ScreenQuad> m_screenQuads;
    std::vector<SDL_Texture*> m_quadTextures;
    std::uint8_t m_layer = 0;
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint64_t> m_scratch;
    std::vector<ScreenVertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Run> m_runs;
    size_t m_visible = 0;
    float m_viewW = 0, m_viewH = 0;
};

} // namespace engine
