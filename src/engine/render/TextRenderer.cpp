/*
 * Turns strings into pixels along two paths that share one set of lazily opened fonts. Draw asks
 * Lookup for a cached texture pair, rendered on a miss, then tints and copies it. AddToBatch lays
 * the string out glyph by glyph and hands the batch quads at matching positions. The world
 * variants turn a height in units into a font size and forward to these two. The LRU list owns the
 * cached entries and the index points into it, so both must change together. When no font can be
 * had, the draw and measure calls return a zero size.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/SpriteBatch.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

void WarnOnce(const std::string& message) {
    log::WarnOnce(message, message);
}

// The modulation stays on the texture until it is set again. Cached textures are shared by draws
// of different colours, so Draw tints right before each copy.
void Tint(SDL_Texture* tex, Color c) {
    SDL_SetTextureColorMod(tex, ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b));
    SDL_SetTextureAlphaMod(tex, ChannelByte(c.a));
}

// One font a (size, weight, outline); sizes and outlines clamped to what the fonts take.
std::uint32_t FontKey(int size, bool bold, int outline) {
    // The clamps keep the fields apart: outline is at most 32, so shifted by one it stays below
    // bit 8, where the size begins. Size 18, bold, outline 2 gives 18 * 256 + 2 * 2 + 1 = 4613.
    size = std::clamp(size, 4, 512);
    outline = std::clamp(outline, 0, 32);
    return (static_cast<std::uint32_t>(size) << 8) | (static_cast<std::uint32_t>(outline) << 1) |
           (bold ? 1 : 0);
}

// Next code point of UTF-8 `text` from `i`, which it moves past; U+FFFD for a broken sequence.
std::uint32_t NextCodepoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    // Number of continuation bytes the lead byte calls for; -1 marks a continuation byte standing
    // where a lead should be.
    const int extra = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : (lead >= 0xC0 ? 1 : -1));
    // Only the lead has been consumed here, so decoding resumes at the byte after it. The test for
    // a negative count must come first, as the sum mixes it with an unsigned size.
    if (extra < 0 || i + extra > text.size()) return 0xFFFD;
    // Strips the length bits from the lead. For E2 82 AC, extra is 2 and the mask 0x0F, leaving 2;
    // the loop then makes 2 * 64 + 2 = 130 and 130 * 64 + 44 = 8364, which is U+20AC.
    std::uint32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed: it may start a valid character, and the next call
        // reads it as a lead.
        if ((byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

// Share of the text's width that lies left of the given position: centred text 100 px wide at x =
// 200 starts at 150.
float AlignShift(TextAlign align) {
    return align == TextAlign::Center ? 0.5f : (align == TextAlign::Right ? 1.0f : 0.0f);
}

// Places the lines within a wrapped surface; AlignShift then places the whole block.
int WrapAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_LEFT;
    }
}

} // namespace

TextRenderer::TextRenderer() {
    // If this fails, Font returns null from then on, so no other SDL_ttf call is reached through
    // it.
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady) WarnOnce(std::string("SDL_ttf failed to start, text is off: ") + TTF_GetError());
}

// Fonts must be closed while SDL_ttf is still running, hence TTF_Quit last, and only to balance a
// TTF_Init that succeeded.
TextRenderer::~TextRenderer() {
    ReleaseTextures();
    CloseFonts();
    if (m_ttfReady) TTF_Quit();
}

void TextRenderer::CloseFonts() {
    for (auto& [key, font] : m_fonts) {
        if (font) TTF_CloseFont(font);
    }
    m_fonts.clear();
}

void TextRenderer::SetFontPaths(std::string regular, std::string bold) {
    // Cache keys do not contain the font path, so strings rendered with the old files would
    // otherwise keep being found.
    ReleaseTextures();
    CloseFonts();
    m_regularPath = std::move(regular);
    m_boldPath = std::move(bold);
    // Lets Font try the disk again after an earlier failure.
    m_fontsMissing = false;
}

TTF_Font* TextRenderer::Font(int size, bool bold, int outline) {
    // Once opening has failed, the flag spares later calls from retrying the files until
    // SetFontPaths clears it.
    if (!m_ttfReady || m_fontsMissing) return nullptr;
    const long long key = FontKey(size, bold, outline);
    // Same ranges as in FontKey, so the font opened is the one its key describes.
    size = std::clamp(size, 4, 512);
    outline = std::clamp(outline, 0, 32);
    const auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? m_boldPath : m_regularPath).c_str(), size);
    // A missing bold file falls back to the regular one. The result is stored under the bold key,
    // so the fallback is not repeated for that key.
    if (!font && bold) font = TTF_OpenFont(m_regularPath.c_str(), size);
    if (!font) {
        WarnOnce("font " + m_regularPath + " missing, text is off: " + TTF_GetError());
        m_fontsMissing = true;
        return nullptr;
    }
    // The outline is a setting of the font object, which is why each outline width has a font of
    // its own.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    m_fonts.emplace(key, font);
    return font;
}

bool TextRenderer::Available() {
    return Font(TextStyle{}.size, false, 0) != nullptr;
}

SDL_Texture* TextRenderer::RenderTexture(SDL_Renderer* renderer, TTF_Font* font, std::string_view text,
                                         int wrap, int* w, int* h) {
    // The view need not end in a null character, which SDL_ttf requires.
    const std::string str(text);
    // Colour modulation multiplies, so white glyphs take on exactly the tint, and one texture
    // serves all colours.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, str.c_str(), white, static_cast<Uint32>(wrap))
                 : TTF_RenderUTF8_Blended(font, str.c_str(), white);
    if (!surface) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, surface);
    *w = surface->w, *h = surface->h;
    SDL_FreeSurface(surface);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

TextRenderer::Entry* TextRenderer::Lookup(SDL_Renderer* renderer, std::string_view text,
                                          const TextStyle& style) {
    // A texture can only be used with the renderer that created it, so a change of renderer
    // empties the cache.
    if (m_owner != renderer) ReleaseTextures();
    m_owner = renderer;
    // The key is built in a reused buffer: cache hits, the common case, allocate nothing.
    std::string& key = m_keyScratch;
    key.assign(text);
    char suffix[48];
    // Without wrapping, alignment only moves the copy and leaves the pixels alone, so left and
    // centred draws of one string share an entry. Colours, shadow and anchor are left out of the
    // key for the same reason.
    const int align = style.wrapWidth > 0 ? static_cast<int>(style.align) : 0;
    // The control character separates text from numbers, so text ending in digits does not run
    // into the size. The longest suffix is 40 characters, which fits the buffer.
    std::snprintf(suffix, sizeof suffix, "\x1f%d/%d/%d/%d/%d", style.size, style.bold ? 1 : 0, style.outline,
                  style.wrapWidth, align);
    key += suffix;
    if (const auto it = m_index.find(key); it != m_index.end()) {
        // Splicing relinks the node without invalidating iterators, so the one held by m_index
        // stays good.
        m_lru.splice(m_lru.begin(), m_lru, it->second);
        return &m_lru.front();
    }
    TTF_Font* font = Font(style.size, style.bold, 0);
    if (!font) return nullptr;
    Entry entry;
    entry.key = key;
    // Fonts are shared between strings and keep their last alignment, so it is set before each
    // wrapped render.
    if (style.wrapWidth > 0) TTF_SetFontWrappedAlign(font, WrapAlign(style.align));
    entry.fill = RenderTexture(renderer, font, text, style.wrapWidth, &entry.w, &entry.h);
    // Nothing is cached on failure; the next draw of this string tries again. A failed outline, by
    // contrast, leaves a usable entry with the fill alone.
    if (!entry.fill) return nullptr;
    if (style.outline > 0) {
        if (TTF_Font* outlined = Font(style.size, style.bold, style.outline)) {
            if (style.wrapWidth > 0) TTF_SetFontWrappedAlign(outlined, WrapAlign(style.align));
            // The outlined glyphs are 2 * outline wider: wrapped any narrower they break into other
            // lines, and their centring drifts from the fill's.
            const int wrap = style.wrapWidth > 0 ? style.wrapWidth + 2 * style.outline : 0;
            int ow = 0, oh = 0;
            entry.outline = RenderTexture(renderer, outlined, text, wrap, &ow, &oh);
        }
    }
    m_lru.push_front(std::move(entry));
    m_index.emplace(key, m_lru.begin());
    // Eviction takes from the back and keeps at least one entry, so the one just added survives
    // and the returned pointer is valid. A later Lookup may evict it, so callers should not hold
    // on to it.
    Evict();
    return &m_lru.front();
}

void TextRenderer::Evict() {
    while (m_lru.size() > m_limit && m_lru.size() > 1) {
        Entry& old = m_lru.back();
        if (old.fill) SDL_DestroyTexture(old.fill);
        if (old.outline) SDL_DestroyTexture(old.outline);
        // The index is erased first because the key is read from the list node that pop_back
        // destroys.
        m_index.erase(old.key);
        m_lru.pop_back();
    }
}

void TextRenderer::SetCacheLimit(size_t entries) {
    // A limit of 0 counts as 1, as the entry being drawn has to stay.
    m_limit = std::max<size_t>(entries, 1);
    Evict();
}

void TextRenderer::ReleaseTextures() {
    for (Entry& e : m_lru) {
        if (e.fill) SDL_DestroyTexture(e.fill);
        if (e.outline) SDL_DestroyTexture(e.outline);
    }
    m_lru.clear();
    m_index.clear();
    m_owner = nullptr;
    m_glyphs.Release();
}

Vec2 TextRenderer::Draw(SDL_Renderer* renderer, std::string_view text, Vec2 position,
                        const TextStyle& style) {
    if (!renderer || text.empty()) return {};
    Entry* e = Lookup(renderer, text, style);
    if (!e) return {};
    // Rounded to whole pixels so that the copy is not resampled. A 100 x 20 text centred at (200,
    // 50) with anchorY 0.5 lands at (150, 40), and a 2 px outline is copied to (148, 38).
    const int x = static_cast<int>(std::lround(position.x - AlignShift(style.align) * e->w));
    const int y = static_cast<int>(std::lround(position.y - style.anchorY * e->h));
    const int o = style.outline;
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0) {
        SDL_Texture* body = e->outline ? e->outline : e->fill;
        // The outlined texture has a margin of o px on its left and top, which the offset takes
        // back; the plain fill has none.
        const int pad = e->outline ? o : 0;
        int bw = 0, bh = 0;
        SDL_QueryTexture(body, nullptr, nullptr, &bw, &bh);
        Tint(body, style.shadowColor);
        DrawTexture(renderer, body, nullptr,
                    {x - pad + static_cast<int>(std::lround(style.shadowOffset.x)),
                     y - pad + static_cast<int>(std::lround(style.shadowOffset.y)), bw, bh});
    }
    if (e->outline) {
        int ow = 0, oh = 0;
        SDL_QueryTexture(e->outline, nullptr, nullptr, &ow, &oh);
        Tint(e->outline, style.outlineColor);
        DrawTexture(renderer, e->outline, nullptr, {x - o, y - o, ow, oh});
    }
    Tint(e->fill, style.color);
    DrawTexture(renderer, e->fill, nullptr, {x, y, e->w, e->h});
    // The size is the fill's alone: outline and shadow reach beyond it.
    return {static_cast<float>(e->w), static_cast<float>(e->h)};
}

Vec2 TextRenderer::DrawWorld(SDL_Renderer* renderer, const Camera2D& camera, std::string_view text,
                             Vec2 worldPosition, float worldHeight, TextStyle style) {
    const int px = static_cast<int>(std::lround(worldHeight * camera.PixelsPerUnit()));
    // Text that would come out under 4 px is skipped, and the size stops growing at 256. Half a
    // unit at 48 px per unit gives size 24.
    if (px < 4) return {};
    style.size = std::min(px, 256);
    return Draw(renderer, text, camera.WorldToScreen(worldPosition), style);
}

// Pen positions as SDL_ttf's own string rendering has them: advances without kerning, the surface's
// left edge at the leftmost ink when a glyph overhangs the start, its width up to the last ink or pen.
void TextRenderer::LayOut(SDL_Renderer* renderer, TTF_Font* font, std::uint32_t face, std::string_view text,
                          std::vector<PlacedGlyph>& line, int* left, int* width) {
    line.clear();
    // Both extremes start at 0, so left is never positive. A single glyph with left -2, width 10
    // and advance 9 gives minX -2, maxX 8 and pen 9, hence a width of 11.
    int pen = 0, minX = 0, maxX = 0;
    for (size_t i = 0; i < text.size();) {
        // The line stores the glyph's address, not a copy, so it must stay valid until EmitLine
        // has read it.
        const Glyph& g = m_glyphs.Get(renderer, font, face, NextCodepoint(text, i));
        line.push_back({&g, pen});
        // A glyph without a page has no ink to measure, yet its advance still moves the pen.
        if (g.page >= 0) {
            minX = std::min(minX, pen + g.left);
            maxX = std::max(maxX, pen + g.left + g.source.w);
        }
        pen += g.advance;
    }
    *left = minX;
    *width = std::max(pen, maxX) - minX;
}

void TextRenderer::EmitLine(SpriteBatch& batch, const std::vector<PlacedGlyph>& line, int x, int y,
                            Color color, int order) const {
    const Rgba8 tint = ToRgba8(color);
    const float texel = 1.0f / GlyphAtlas::kPageSize;
    for (const PlacedGlyph& p : line) {
        const Glyph& g = *p.glyph;
        if (g.page < 0) continue;
        // The quad is as large as its source rect, so glyphs are drawn 1:1. With x = 50, a pen of
        // 20 and left -1, it starts at 69.
        const RectF screen{static_cast<float>(x + p.pen + g.left), static_cast<float>(y + g.top),
                           static_cast<float>(g.source.w), static_cast<float>(g.source.h)};
        const RectF uv{g.source.x * texel, g.source.y * texel, g.source.w * texel, g.source.h * texel};
        batch.AddScreenQuad(m_glyphs.Texture(g.page), screen, uv, tint, order);
    }
}

// The shadow, outline and fill of Draw, as glyph quads in the same places.
Vec2 TextRenderer::AddToBatch(SpriteBatch& batch, SDL_Renderer* renderer, std::string_view text,
                              Vec2 position, const TextStyle& style, int order) {
    if (!renderer || text.empty()) return {};
    TTF_Font* fill = Font(style.size, style.bold, 0);
    if (!fill) return {};
    const int o = style.outline;
    TTF_Font* outlined = o > 0 ? Font(style.size, style.bold, o) : nullptr;
    int left = 0, w = 0, outlineLeft = 0, outlineW = 0;
    // FontKey doubles as the face id in the glyph atlas, keeping glyphs of different sizes,
    // weights and outlines apart.
    LayOut(renderer, fill, FontKey(style.size, style.bold, 0), text, m_fillLine, &left, &w);
    if (outlined)
        LayOut(renderer, outlined, FontKey(style.size, style.bold, o), text, m_outlineLine, &outlineLeft,
               &outlineW);
    const int h = TTF_FontHeight(fill);
    // Only the fill's width counts for alignment, so adding an outline does not shift the text.
    const int x = static_cast<int>(std::lround(position.x - AlignShift(style.align) * w));
    const int y = static_cast<int>(std::lround(position.y - style.anchorY * h));
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0) {
        // The shadow is the outlined body when there is one, as in Draw.
        const int pad = outlined ? o : 0;
        const int sx = x - pad + static_cast<int>(std::lround(style.shadowOffset.x));
        const int sy = y - pad + static_cast<int>(std::lround(style.shadowOffset.y));
        if (outlined)
            EmitLine(batch, m_outlineLine, sx - outlineLeft, sy, style.shadowColor, order);
        else
            EmitLine(batch, m_fillLine, sx - left, sy, style.shadowColor, order);
    }
    // EmitLine wants the first pen, not the left edge, so the overhang is subtracted. With x =
    // 150, o = 2 and outlineLeft = -1 the pen is at 149 and the outline's ink starts at 148, where
    // Draw puts its texture.
    if (outlined) EmitLine(batch, m_outlineLine, x - o - outlineLeft, y - o, style.outlineColor, order);
    EmitLine(batch, m_fillLine, x - left, y, style.color, order);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 TextRenderer::AddWorldToBatch(SpriteBatch& batch, SDL_Renderer* renderer, const Camera2D& camera,
                                   std::string_view text, Vec2 worldPosition, float worldHeight,
                                   TextStyle style, int order) {
    // Same size rule as DrawWorld; the two must stay alike for both paths to match.
    const int px = static_cast<int>(std::lround(worldHeight * camera.PixelsPerUnit()));
    if (px < 4) return {};
    style.size = std::min(px, 256);
    return AddToBatch(batch, renderer, text, camera.WorldToScreen(worldPosition), style, order);
}

Vec2 TextRenderer::Measure(std::string_view text, int size, bool bold, int wrapWidth) {
    TTF_Font* font = Font(size, bold, 0);
    if (!font || text.empty()) return {};
    const std::string str(text);
    if (wrapWidth > 0) {
        // The wrapped size is found by rendering the text and reading the surface's dimensions, so
        // it costs as much as a render and is not cached.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, str.c_str(), {255, 255, 255, 255},
                                                        static_cast<Uint32>(wrapWidth));
        if (!s) return {};
        const Vec2 size2{static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
        return size2;
    }
    int w = 0, h = 0;
    // The font has no outline, so the result is the fill's size, like the one Draw returns.
    TTF_SizeUTF8(font, str.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

} // namespace engine
