#pragma once
// Collects a frame's sprites and draws them sorted, one geometry call per run of one atlas page.

#include "engine/render/Camera2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextureAtlas.h"

#include <cstdint>

#include <vector>

namespace engine {

/// One sprite to draw this frame.
struct SpriteDraw {
    LookId look = kNoLook;
    Affine2D transform;          ///< look-local world units to world; may mirror (negative determinant)
    Color tint = Color::White(); ///< multiplies the look's pixels
    bool flipX = false;          ///< mirrors the look about its pivot, on top of the transform
    int order = 0;               ///< sorting order: lower draws first (further back)
};

/// Sprites are drawn by (order, atlas page), ties in submission order. Consecutive sprites on the same
/// page share a draw call even across orders, so 5,000 sprites on one page take one call.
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
    size_t Size() const { return m_items.size(); }

    /// Sorts and makes screen-space vertices for `camera`; sprites wholly off screen or with an
    /// unbuilt or unknown look are skipped. Returns the number of draw calls Submit will make.
    int Build(const TextureAtlas& atlas, const Camera2D& camera);
    /// Issues the draw calls made by the last Build; returns how many succeeded.
    int Submit(SDL_Renderer* renderer, const TextureAtlas& atlas);
    /// Build then Submit.
    int Draw(SDL_Renderer* renderer, const TextureAtlas& atlas, const Camera2D& camera);

    /// Draw calls planned by the last Build.
    int DrawCalls() const { return static_cast<int>(m_runs.size()); }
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
    };
    struct Run {
        int page;
        std::uint32_t firstQuad;
        std::uint32_t quadCount;
    };
    void SortKeys(const TextureAtlas& atlas);
    bool EmitQuad(const Item& item, const LookInfo& info, const Affine2D& toScreen, ScreenVertex* out) const;
    void EnsureIndices(std::uint32_t quads);

    std::vector<Item> m_items;
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint64_t> m_scratch;
    std::vector<ScreenVertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Run> m_runs;
    size_t m_visible = 0;
    float m_viewW = 0, m_viewH = 0;
};

} // namespace engine
