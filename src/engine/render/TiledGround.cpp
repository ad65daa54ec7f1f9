/*
 * Finds the range of tiles under the camera, picks a look and mirroring for each from a coordinate
 * hash, and collects four vertices per tile in a buffer for its atlas page. Each non-empty buffer
 * is then drawn with that page's texture. No tile state is stored: the pattern depends only on the
 * coordinate and the definition, so it stays put while the camera moves.
 */
#include "engine/render/TiledGround.h"

#include "engine/render/DrawCalls.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Draw gives up beyond this span, which bounds the work when the camera is zoomed far out.
constexpr int kMaxTilesPerAxis = 512;

} // namespace

// Unsigned arithmetic wraps by definition, so negative coordinates are fine. The shifts and
// multiplies mix the bits well enough for callers to use separate parts of the result.
std::uint32_t TiledGround::Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                      static_cast<std::uint32_t>(y) * 0xD8163841u ^ (seed + 0x9E3779B9u) * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

LookId TiledGround::LookAt(int x, int y) const {
    // The empty check also protects the modulo below from a zero divisor.
    if (def.variants.empty() || def.variantChance <= 0.0f) return def.tile;
    const std::uint32_t h = Hash(x, y, def.seed);
    // The low 16 bits decide whether to vary, the high 16 bits decide which variant, so the two
    // choices do not share bits. A chance of 0.15 gives a threshold of 9830 out of 65536.
    if ((h & 0xFFFF) >= static_cast<std::uint32_t>(def.variantChance * 65536.0f)) return def.tile;
    return def.variants[(h >> 16) % def.variants.size()];
}

bool TiledGround::FlippedAt(int x, int y) const {
    // A different seed keeps mirroring from following the variant choice.
    return def.randomFlip && (Hash(x, y, def.seed ^ 0xA5A5A5A5u) & 1u);
}

void TiledGround::AppendTile(const LookInfo& info, bool flip, float x0, float y0, float x1, float y1) {
    // Needs a page of 0 or more; Draw skips unplaced looks before calling.
    if (static_cast<int>(m_pageVertices.size()) <= info.page) m_pageVertices.resize(info.page + 1);
    std::vector<ScreenVertex>& v = m_pageVertices[info.page];
    const Rgba8 col = ToRgba8(def.tint);
    // Swapping the left and right texture coordinates mirrors the tile without moving its corners.
    const float ul = flip ? info.u1 : info.u0, ur = flip ? info.u0 : info.u1;
    // Corners go bottom-left, bottom-right, top-right, top-left, the order the index pattern in
    // Draw relies on.
    v.push_back({{x0, y1}, col, {ul, info.v1}});
    v.push_back({{x1, y1}, col, {ur, info.v1}});
    v.push_back({{x1, y0}, col, {ur, info.v0}});
    v.push_back({{x0, y0}, col, {ul, info.v0}});
}

int TiledGround::Draw(SDL_Renderer* renderer, const TextureAtlas& atlas, const Camera2D& camera) {
    m_tiles = 0;
    for (auto& v : m_pageVertices)
        v.clear();
    const float ts = std::max(def.tileSize, 1e-3f);
    const RectF view = camera.VisibleWorldRect();
    // Floor, not a plain cast: a view starting at -0.5 with unit tiles must begin at tile -1,
    // while truncation would give 0 and leave a strip bare.
    const int ix0 = static_cast<int>(std::floor(view.x / ts)),
              ix1 = static_cast<int>(std::floor((view.x + view.w) / ts));
    const int iy0 = static_cast<int>(std::floor(view.y / ts)),
              iy1 = static_cast<int>(std::floor((view.y + view.h) / ts));
    if (ix1 - ix0 > kMaxTilesPerAxis || iy1 - iy0 > kMaxTilesPerAxis) return 0;
    const Affine2D m = camera.WorldToScreenMatrix();
    // Shared, pixel-snapped edges: neighbours meet exactly.
    const auto edgeX = [&](int i) { return std::round(m.a * i * ts + m.tx); };
    const auto edgeY = [&](int j) { return std::round(m.d * j * ts + m.ty); };
    for (int j = iy0; j <= iy1; ++j) {
        const float top = edgeY(j + 1), bottom = edgeY(j);
        for (int i = ix0; i <= ix1; ++i) {
            const LookInfo& info = atlas.Info(LookAt(i, j));
            if (info.page < 0) continue;
            AppendTile(info, FlippedAt(i, j), edgeX(i), top, edgeX(i + 1), bottom);
            ++m_tiles;
        }
    }
    int calls = 0;
    for (size_t page = 0; page < m_pageVertices.size(); ++page) {
        const std::vector<ScreenVertex>& v = m_pageVertices[page];
        SDL_Texture* tex = atlas.Texture(static_cast<int>(page));
        if (v.empty() || !tex || !renderer) continue;
        const size_t quads = v.size() / 4;
        // Every page's vertices start at 0, so one index list serves all pages and only ever
        // grows. Quad 1 adds 4, 5, 6, 6, 7, 4.
        for (size_t q = m_indices.size() / 6; q < quads; ++q) {
            const int b = static_cast<int>(q * 4);
            for (int idx : {b, b + 1, b + 2, b + 2, b + 3, b})
                m_indices.push_back(idx);
        }
        if (DrawTriangles(renderer, tex, v.data(), static_cast<int>(v.size()), m_indices.data(),
                          static_cast<int>(quads * 6)))
            ++calls;
    }
    return calls;
}

} // namespace engine
