/*
 * Collects sprites and ready-made screen quads, sorts them and draws them in as few calls as their
 * order allows. Add and AddScreenQuad only record items under the current layer; Build sorts them
 * by layer, order and page, turns the visible ones into vertices and groups neighbours on one page
 * into runs. Submit then issues one call per run that has a texture. Atlas pages and quad textures
 * share a single page numbering, so both kinds go through the same sort. Draw must come before the
 * next Clear, which forgets the items and the quad textures.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/core/Log.h"
#include "engine/render/DrawCalls.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine {

namespace {

void WarnOnce(const std::string& message) {
    log::WarnOnce(message, message);
}

// The low 24 bits of a sort key hold the item's index, so the batch can address 16,777,216 items
// at most; a larger kMaxSprites would spill into the page bits.
constexpr std::uint64_t kIndexMask = (1u << 24) - 1;

} // namespace

// The runs and the visible count are left alone, so figures from the last draw stay readable until
// the next Build.
void SpriteBatch::Clear() {
    m_items.clear();
    m_screenQuads.clear();
    m_quadTextures.clear();
    m_layer = 0;
}

void SpriteBatch::SetLayer(int layer) {
    // The sort key has two bits for the layer, hence 0 to 3: 7 becomes 3 and -1 becomes 0.
    m_layer = static_cast<std::uint8_t>(std::clamp(layer, 0, 3));
}

void SpriteBatch::Add(const SpriteDraw& s) {
    Add(s.look, s.transform, s.tint, s.flipX, s.order);
}

void SpriteBatch::Add(LookId look, const Affine2D& transform, Color tint, bool flipX, int order) {
    // Dropping goes by submission, not by layer or order: whatever is added last is lost first,
    // even if it would be drawn on top.
    if (m_items.size() >= kMaxSprites) {
        WarnOnce("sprite batch full; extra sprites are dropped");
        return;
    }
    m_items.push_back({transform, look, order, ToRgba8(tint), flipX, false, m_layer});
}

void SpriteBatch::AddScreenQuad(SDL_Texture* texture, const RectF& screen, const RectF& uv, Rgba8 color,
                                int order) {
    if (!texture) return;
    if (m_items.size() >= kMaxSprites) {
        WarnOnce("sprite batch full; extra sprites are dropped");
        return;
    }
    auto slot = std::find(m_quadTextures.begin(), m_quadTextures.end(), texture);
    if (slot == m_quadTextures.end()) {
        if (m_quadTextures.size() >= kMaxQuadTextures) {
            WarnOnce("sprite batch has too many quad textures; extra quads are dropped");
            return;
        }
        // slot is the end iterator here, so this appends; taking the returned iterator matters
        // because growth may move the storage.
        slot = m_quadTextures.insert(slot, texture);
    }
    // Quad textures are numbered after the atlas pages: the third distinct texture gets
    // kQuadPageBase + 2. PageTexture reverses this.
    const int page = kQuadPageBase + static_cast<int>(slot - m_quadTextures.begin());
    const float x0 = screen.x, y0 = screen.y, x1 = screen.x + screen.w, y1 = screen.y + screen.h;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    // Bottom-right first, as EmitQuad orders an upright sprite: the shared diagonal runs top-left to
    // bottom-right, which SDL's software renderer draws as one blit.
    m_screenQuads.push_back({{{{x1, y1}, color, {u1, v1}},
                              {{x1, y0}, color, {u1, v0}},
                              {{x0, y0}, color, {u0, v0}},
                              {{x0, y1}, color, {u0, v1}}},
                             page});
    // For a screen quad the look field holds an index into m_screenQuads, and the flag set to true
    // tells readers which meaning applies. The transform is not used.
    m_items.push_back(
        {Affine2D{}, static_cast<LookId>(m_screenQuads.size() - 1), order, color, false, true, m_layer});
}

int SpriteBatch::PageOf(const Item& item, const TextureAtlas& atlas) const {
    return item.screenQuad ? m_screenQuads[item.look].page : atlas.Info(item.look).page;
}

SDL_Texture* SpriteBatch::PageTexture(int page, const TextureAtlas& atlas) const {
    if (page < kQuadPageBase) return atlas.Texture(page);
    const size_t slot = static_cast<size_t>(page - kQuadPageBase);
    return slot < m_quadTextures.size() ? m_quadTextures[slot] : nullptr;
}

// A run can carry several layers when they share a page. A mask of binary 011 counts for layer 0
// and for layer 1, so sums over layers can exceed the number of runs.
int SpriteBatch::DrawCallsWithLayer(int layer) const {
    int calls = 0;
    for (const Run& r : m_runs)
        calls += (r.layers >> layer) & 1;
    return calls;
}

// Stable LSD radix sort on (layer, order, page) with the submission index in the low bits, so ties keep
// their submission order. Bytes every key shares are skipped: a frame with a few orders sorts in ~2 passes.
void SpriteBatch::SortKeys(const TextureAtlas& atlas) {
    m_keys.clear();
    // One histogram for each sorted byte: the page, then the four bytes of order and layer. All
    // are filled in one pass, and they stay valid because sorting only rearranges the keys.
    std::array<std::array<std::uint32_t, 256>, 5> counts{};
    for (std::uint32_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        const int page = PageOf(item, atlas);
        // The page has one byte in the key. Items without a valid page, and atlas pages that would
        // run into the quad range, are left out of the frame.
        if (page < 0 || page > 255 || (!item.screenQuad && page >= kQuadPageBase)) continue;
        constexpr int kOrderLimit = 1 << 29;
        // The offset makes negative orders sort first as unsigned numbers: -1 becomes 536870911
        // and 0 becomes 536870912. The result stays below 2^30, which leaves the top two bits for
        // the layer.
        const std::uint32_t order =
            static_cast<std::uint32_t>(std::clamp(item.order, -kOrderLimit, kOrderLimit - 1) + kOrderLimit) |
            (static_cast<std::uint32_t>(item.layer) << 30);
        // Layer 1, order 0, page 2, index 5 gives 0x6000000002000005. Page ranks above index, so
        // items of equal layer and order are grouped by page first and keep submission order only
        // within a page.
        const std::uint64_t key =
            (static_cast<std::uint64_t>(order) << 32) | (static_cast<std::uint64_t>(page) << 24) | i;
        for (int d = 0; d < 5; ++d)
            ++counts[d][(key >> (24 + 8 * d)) & 0xFF];
        m_keys.push_back(key);
    }
    const std::uint32_t n = static_cast<std::uint32_t>(m_keys.size());
    m_scratch.resize(n);
    for (int d = 0; d < 5; ++d) {
        std::array<std::uint32_t, 256>& c = counts[d];
        // If the first key's bucket holds all n keys, they share this byte and the pass would
        // change nothing.
        if (n == 0 || c[(m_keys[0] >> (24 + 8 * d)) & 0xFF] == n) continue;
        // Turns counts into start positions: 2, 0, 3 becomes 0, 2, 2.
        std::uint32_t sum = 0;
        for (std::uint32_t& v : c) {
            const std::uint32_t here = v;
            v = sum;
            sum += here;
        }
        const int shift = 24 + 8 * d;
        // Reading in order and filling each bucket upwards keeps equal bytes in their earlier
        // order; later passes rely on that to preserve the work of earlier ones.
        for (std::uint64_t key : m_keys)
            m_scratch[c[(key >> shift) & 0xFF]++] = key;
        m_keys.swap(m_scratch);
    }
}

bool SpriteBatch::EmitQuad(const Item& item, const LookInfo& info, const Affine2D& toScreen,
                           ScreenVertex* out) const {
    const Affine2D m = Compose(toScreen, item.transform);
    // The pivot is a fraction of the size: pivot (0.5, 0) with size (2, 4) spans x from -1 to 1
    // and y from 0 to 4.
    float left = -info.pivot.x * info.size.x, right = left + info.size.x;
    const float bottom = -info.pivot.y * info.size.y, top = bottom + info.size.y;
    float uLeft = info.u0, uRight = info.u1;
    // Mirrors around the pivot, not the sprite's centre: -0.5 to 1.5 becomes -1.5 to 0.5. Swapping
    // u as well keeps left below right, so the corner order stays the same.
    if (item.flipX) {
        const float l = left;
        left = -right, right = -l;
        std::swap(uLeft, uRight);
    }
    // Corners: bottom-left, bottom-right, top-right, top-left, rotated so that the diagonal the two
    // triangles share runs top-left to bottom-right on screen: SDL's software renderer then draws
    // an axis-aligned quad as one fast blit instead of two rasterised triangles.
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {bottom, bottom, top, top};
    const float us[4] = {uLeft, uRight, uRight, uLeft};
    const float vs[4] = {info.v1, info.v1, info.v0, info.v0};
    // Starting at corner 1 gives bottom-right, top-right, top-left, bottom-left. A mirroring
    // transform has a positive determinant and starts at 0, where the local bottom-left is what
    // lands at the bottom right.
    const int first = m.Determinant() < 0.0f ? 1 : 0; // y-down screen: an unmirrored sprite has det < 0
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (int k = 0; k < 4; ++k) {
        const int c = (k + first) & 3;
        const float sx = m.a * xs[c] + m.c * ys[c] + m.tx;
        const float sy = m.b * xs[c] + m.d * ys[c] + m.ty;
        out[k].position = {sx, sy};
        out[k].color = item.tint;
        out[k].texCoord = {us[c], vs[c]};
        minX = std::min(minX, sx), maxX = std::max(maxX, sx), minY = std::min(minY, sy),
        maxY = std::max(maxY, sy);
    }
    // Tests the bounding box, edges included, so a rotated sprite just off a corner may still be
    // kept, but a visible one is not lost.
    return maxX >= 0.0f && minX <= m_viewW && maxY >= 0.0f && minY <= m_viewH;
}

bool SpriteBatch::EmitScreenQuad(const ScreenQuad& quad, ScreenVertex* out) const {
    std::copy(std::begin(quad.corners), std::end(quad.corners), out);
    // Corner 0 is bottom-right, corner 2 top-left.
    return out[0].position.x >= 0.0f && out[2].position.x <= m_viewW && out[0].position.y >= 0.0f &&
           out[2].position.y <= m_viewH;
}

// Quad 1 gets 4, 5, 6, 6, 7, 4. The indices count from the start of a run, so one list serves
// every run and needs to cover only the longest; it grows and is kept between frames.
void SpriteBatch::EnsureIndices(std::uint32_t quads) {
    const std::uint32_t have = static_cast<std::uint32_t>(m_indices.size() / 6);
    if (quads <= have) return;
    m_indices.resize(static_cast<size_t>(quads) * 6);
    for (std::uint32_t q = have; q < quads; ++q) {
        const int v = static_cast<int>(q * 4);
        int* idx = &m_indices[static_cast<size_t>(q) * 6];
        idx[0] = v, idx[1] = v + 1, idx[2] = v + 2, idx[3] = v + 2, idx[4] = v + 3, idx[5] = v;
    }
}

int SpriteBatch::Build(const TextureAtlas& atlas, const Camera2D& camera) {
    m_runs.clear();
    m_visible = 0;
    m_viewW = static_cast<float>(camera.viewportWidth);
    m_viewH = static_cast<float>(camera.viewportHeight);
    SortKeys(atlas);
    // Sized for every key before the loop, so the out pointers below stay valid while vertices are
    // written.
    if (m_vertices.size() < m_keys.size() * 4) m_vertices.resize(m_keys.size() * 4);
    const Affine2D toScreen = camera.WorldToScreenMatrix();
    for (std::uint64_t key : m_keys) {
        const Item& item = m_items[key & kIndexMask];
        ScreenVertex* out = &m_vertices[m_visible * 4];
        int page = 0;
        if (item.screenQuad) {
            const ScreenQuad& quad = m_screenQuads[item.look];
            // A culled quad doesn't advance m_visible, so the next item overwrites its vertices.
            // It doesn't split a run either.
            if (!EmitScreenQuad(quad, out)) continue;
            page = quad.page;
        } else {
            const LookInfo& info = atlas.Info(item.look);
            if (!EmitQuad(item, info, toScreen, out)) continue;
            page = info.page;
        }
        // Layer and order rank above page, so a page can return: pages 0, 0, 1, 0 make three runs.
        if (m_runs.empty() || m_runs.back().page != page) {
            m_runs.push_back({page, static_cast<std::uint32_t>(m_visible), 0, 0});
        }
        ++m_runs.back().quadCount;
        m_runs.back().layers |= static_cast<std::uint8_t>(1u << item.layer);
        ++m_visible;
    }
    std::uint32_t longest = 0;
    for (const Run& r : m_runs)
        longest = std::max(longest, r.quadCount);
    EnsureIndices(longest);
    return DrawCalls();
}

// Needs the atlas given to Build, since runs store page numbers, not textures. A run that has no
// texture or fails to draw is skipped and the rest go on, so the result can be lower than the
// number of runs.
int SpriteBatch::Submit(SDL_Renderer* renderer, const TextureAtlas& atlas) {
    if (!renderer) return 0;
    int calls = 0;
    for (const Run& r : m_runs) {
        SDL_Texture* tex = PageTexture(r.page, atlas);
        if (!tex) {
            WarnOnce("atlas page has no texture; call CreateTextures after Build");
            continue;
        }
        // Moving the vertex pointer to the run's first quad is what lets the shared indices start
        // at 0.
        if (DrawTriangles(renderer, tex, &m_vertices[static_cast<size_t>(r.firstQuad) * 4],
                          static_cast<int>(r.quadCount * 4), m_indices.data(),
                          static_cast<int>(r.quadCount * 6)))
            ++calls;
        else
            WarnOnce(std::string("sprite draw failed: ") + SDL_GetError());
    }
    return calls;
}

int SpriteBatch::Draw(SDL_Renderer* renderer, const TextureAtlas& atlas, const Camera2D& camera) {
    Build(atlas, camera);
    return Submit(renderer, atlas);
}

} // namespace engine
