/*
 * Renders glyphs with SDL_ttf on first use and packs them into shared texture pages. Get looks a
 * glyph up by face and codepoint; on a miss Render draws it, trims it to its ink, has Place find
 * room and uploads that part. Each page pairs a surface in memory with a texture of the same
 * layout. When no room is left, m_full is set, and TrimIfFull later empties the pages for reuse.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

void WarnOnce(const std::string& message) {
    log::WarnOnce(message, message);
}

// Rows and columns holding any ink; false for an empty glyph.
bool InkBounds(SDL_Surface* s, RectI* ink) {
    // The bounds start inside out, so right stays at -1 when no pixel has any alpha. Rows are
    // stepped by pitch, which may exceed the width in bytes, and pixels are read as 32 bits.
    int left = s->w, right = -1, top = s->h, bottom = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & s->format->Amask) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    SDL_UnlockSurface(s);
    if (right < 0) return false;
    *ink = {left, top, right - left + 1, bottom - top + 1};
    return true;
}

} // namespace

GlyphAtlas::~GlyphAtlas() {
    Release();
}

void GlyphAtlas::Release() {
    for (Page& p : m_pages) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.pixels) SDL_FreeSurface(p.pixels);
    }
    m_pages.clear();
    m_glyphs.clear();
    // Without an owner AddPage refuses to work; Get sets the new one straight after a release.
    m_owner = nullptr;
    m_full = false;
}

SDL_Texture* GlyphAtlas::Texture(int page) const {
    return page >= 0 && page < PageCount() ? m_pages[page].texture : nullptr;
}

// Empties the pages but keeps their surfaces and textures. Glyph references and source rectangles
// handed out earlier no longer hold after this.
void GlyphAtlas::Forget() {
    m_glyphs.clear();
    for (Page& p : m_pages) {
        SDL_FillRect(p.pixels, nullptr, 0);
        p.shelfX = p.shelfY = p.shelfH = 0;
    }
    m_full = false;
}

void GlyphAtlas::TrimIfFull() {
    if (m_full) Forget();
}

bool GlyphAtlas::AddPage() {
    if (PageCount() >= kMaxPages || !m_owner) return false;
    Page page;
    page.pixels = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
    page.texture =
        SDL_CreateTexture(m_owner, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!page.pixels || !page.texture) {
        WarnOnce(std::string("glyph page unavailable, world text is off: ") + SDL_GetError());
        if (page.pixels) SDL_FreeSurface(page.pixels);
        if (page.texture) SDL_DestroyTexture(page.texture);
        return false;
    }
    SDL_FillRect(page.pixels, nullptr, 0);
    // A new texture's contents are undefined, so the cleared surface is uploaded once.
    SDL_UpdateTexture(page.texture, nullptr, page.pixels->pixels, page.pixels->pitch);
    SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
    // Glyphs are drawn at their own size on whole pixels: nearest keeps them as crisp as SDL_ttf made them.
    SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeNearest);
    m_pages.push_back(page);
    return true;
}

// Shelf packing: left to right along a shelf, a new shelf under it when the row is full.
bool GlyphAtlas::Place(int w, int h, int* page, int* x, int* y) {
    if (w > kPageSize || h > kPageSize) return false;
    // The bound is read again each turn, so i may reach PageCount, add a page there and use it in
    // the same pass.
    for (int i = 0; i <= PageCount(); ++i) {
        if (i == PageCount() && !AddPage()) return false;
        Page& p = m_pages[i];
        // With a shelf at y 0 and a tallest glyph of 20, the next shelf starts at y 20.
        if (p.shelfX + w > kPageSize) p.shelfX = 0, p.shelfY += p.shelfH, p.shelfH = 0;
        if (p.shelfY + h > kPageSize) continue;
        *page = i, *x = p.shelfX, *y = p.shelfY;
        p.shelfX += w;
        p.shelfH = std::max(p.shelfH, h);
        return true;
    }
    return false;
}

Glyph GlyphAtlas::Render(TTF_Font* font, std::uint32_t codepoint) {
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) return glyph;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!s) return glyph;
    RectI ink;
    int page = -1, x = 0, y = 0;
    const int pad = kPadding;
    // The padding is reserved on all four sides, so neighbouring glyphs stay at least two paddings
    // apart.
    if (InkBounds(s, &ink) && Place(ink.w + 2 * pad, ink.h + 2 * pad, &page, &x, &y)) {
        // The pen sits where a left-overhanging glyph's ink begins, else at the surface's edge.
        glyph.left = ink.x - std::max(0, -minX);
        glyph.top = ink.y;
        glyph.page = page;
        glyph.source = {x + pad, y + pad, ink.w, ink.h};
        Page& p = m_pages[page];
        SDL_Rect from{ink.x, ink.y, ink.w, ink.h}, to{x + pad, y + pad, ink.w, ink.h};
        // Copies the pixels with their alpha. Blending onto the transparent page would multiply
        // the white by alpha and darken soft edges.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, &from, p.pixels, &to);
        // The upload includes the padding: Forget clears only the surface, so the texture may
        // still hold old glyphs that this border must overwrite.
        const SDL_Rect padded{x, y, ink.w + 2 * pad, ink.h + 2 * pad};
        const Uint8* at = static_cast<const Uint8*>(p.pixels->pixels) + y * p.pixels->pitch + x * 4;
        SDL_UpdateTexture(p.texture, &padded, at, p.pixels->pitch);
    } else if (ink.w > 0) {
        // The glyph has ink but found no room. Get caches it without a picture, so it stays
        // missing until Forget clears the map.
        m_full = true;
        WarnOnce("glyph pages are full; some world text is left out until they are trimmed");
    }
    SDL_FreeSurface(s);
    return glyph;
}

const Glyph& GlyphAtlas::Get(SDL_Renderer* renderer, TTF_Font* font, std::uint32_t face,
                             std::uint32_t codepoint) {
    // Textures belong to the renderer that made them, so a different renderer means starting
    // afresh.
    if (renderer != m_owner) {
        Release();
        m_owner = renderer;
    }
    // Face goes in the upper 32 bits, codepoint in the lower. The font itself is not part of the
    // key, so each font and size needs its own face number.
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) | codepoint;
    if (const auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    return m_glyphs.emplace(key, Render(font, codepoint)).first->second;
}

} // namespace engine
