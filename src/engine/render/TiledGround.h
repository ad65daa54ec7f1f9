#pragma once
// Ground covering the camera view with one tile look, some tiles swapped for variants chosen by a hash
// of the tile coordinate (the same tile always gets the same look).

#include "engine/render/Camera2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextureAtlas.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace engine {

/// What the ground is made of. Tile (i, j) covers world [i, i+1) x [j, j+1) times tileSize.
struct TiledGroundDef {
    LookId tile = kNoLook;
    std::vector<LookId> variants; ///< optional alternatives
    float variantChance = 0.15f;  ///< 0..1 share of tiles showing a variant
    bool randomFlip = false;      ///< mirror some tiles horizontally for less repetition
    float tileSize = 1.0f;        ///< world units per tile side
    std::uint32_t seed = 0;       ///< changes the variant pattern
    Color tint = Color::White();
};

/// Draws the visible tiles in one call per atlas page. Tile edges snap to whole screen pixels and are
/// shared between neighbours, so no seams show. Buffers are reused between frames.
class TiledGround {
  public:
    TiledGroundDef def;

    /// Deterministic 32-bit hash of a tile coordinate.
    static std::uint32_t Hash(int x, int y, std::uint32_t seed);
    /// The look tile (x, y) shows.
    LookId LookAt(int x, int y) const;
    /// Whether tile (x, y) is mirrored (randomFlip only).
    bool FlippedAt(int x, int y) const;

    /// Draws the tiles under `camera`; returns the number of draw calls.
    int Draw(SDL_Renderer* renderer, const TextureAtlas& atlas, const Camera2D& camera);
    /// Tiles drawn by the last Draw.
    int TilesDrawn() const { return m_tiles; }

  private:
    void AppendTile(const LookInfo& info, bool flip, float x0, float y0, float x1, float y1);

    std::vector<std::vector<ScreenVertex>> m_pageVertices;
    std::vector<int> m_indices;
    int m_tiles = 0;
};

} // namespace engine
