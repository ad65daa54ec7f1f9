#include "engine/render/TextRenderer.h"

#include "engine/core/Log.h"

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

void Tint(SDL_Texture* tex, Color c) {
    SDL_SetTextureColorMod(tex, ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b));
    SDL_SetTextureAlphaMod(tex, ChannelByte(c.a));
}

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
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady) WarnOnce(std::string("SDL_ttf failed to start, text is off: ") + TTF_GetError());
}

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
    ReleaseTextures();
    CloseFonts();
    m_regularPath = std::move(regular);
    m_boldPath = std::move(bold);
    m_fontsMissing = false;
}

TTF_Font* TextRenderer::Font(int size, bool bold, int outline) {
    if (!m_ttfReady || m_fontsMissing) return nullptr;
    size = std::clamp(size, 4, 512);
    outline = std::clamp(outline, 0, 32);
    const long long key = (static_cast<long long>(size) << 8) | (outline << 1) | (bold ? 1 : 0);
    const auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? m_boldPath : m_regularPath).c_str(), size);
    if (!font && bold) font = TTF_OpenFont(m_regularPath.c_str(), size);
    if (!font) {
        WarnOnce("font " + m_regularPath + " missing, text is off: " + TTF_GetError());
        m_fontsMissing = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    m_fonts.emplace(key, font);
    return font;
}

bool TextRenderer::Available() {
    return Font(TextStyle{}.size, false, 0) != nullptr;
}

SDL_Texture* TextRenderer::RenderTexture(SDL_Renderer* renderer, TTF_Font* font, std::string_view text,
                                         int wrap, int* w, int* h) {
    const std::string str(text);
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
    if (m_owner != renderer) ReleaseTextures();
    m_owner = renderer;
    // The key is built in a reused buffer: cache hits, the common case, allocate nothing.
    std::string& key = m_keyScratch;
    key.assign(text);
    char suffix[48];
    const int align = style.wrapWidth > 0 ? static_cast<int>(style.align) : 0;
    std::snprintf(suffix, sizeof suffix, "\x1f%d/%d/%d/%d/%d", style.size, style.bold ? 1 : 0, style.outline,
                  style.wrapWidth, align);
    key += suffix;
    if (const auto it = m_index.find(key); it != m_index.end()) {
        m_lru.splice(m_lru.begin(), m_lru, it->second);
        return &m_lru.front();
    }
    TTF_Font* font = Font(style.size, style.bold, 0);
    if (!font) return nullptr;
    Entry entry;
    entry.key = key;
    if (style.wrapWidth > 0) TTF_SetFontWrappedAlign(font, WrapAlign(style.align));
    entry.fill = RenderTexture(renderer, font, text, style.wrapWidth, &entry.w, &entry.h);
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
    Evict();
    return &m_lru.front();
}

void TextRenderer::Evict() {
    while (m_lru.size() > m_limit && m_lru.size() > 1) {
        Entry& old = m_lru.back();
        if (old.fill) SDL_DestroyTexture(old.fill);
        if (old.outline) SDL_DestroyTexture(old.outline);
        m_index.erase(old.key);
        m_lru.pop_back();
    }
}

void TextRenderer::SetCacheLimit(size_t entries) {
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
}

Vec2 TextRenderer::Draw(SDL_Renderer* renderer, std::string_view text, Vec2 position,
                        const TextStyle& style) {
    if (!renderer || text.empty()) return {};
    Entry* e = Lookup(renderer, text, style);
    if (!e) return {};
    const float alignShift =
        style.align == TextAlign::Center ? 0.5f : (style.align == TextAlign::Right ? 1.0f : 0.0f);
    const int x = static_cast<int>(std::lround(position.x - alignShift * e->w));
    const int y = static_cast<int>(std::lround(position.y - style.anchorY * e->h));
    const int o = style.outline;
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0) {
        SDL_Texture* body = e->outline ? e->outline : e->fill;
        const int pad = e->outline ? o : 0;
        int bw = 0, bh = 0;
        SDL_QueryTexture(body, nullptr, nullptr, &bw, &bh);
        const SDL_Rect dst{x - pad + static_cast<int>(std::lround(style.shadowOffset.x)),
                           y - pad + static_cast<int>(std::lround(style.shadowOffset.y)), bw, bh};
        Tint(body, style.shadowColor);
        SDL_RenderCopy(renderer, body, nullptr, &dst);
    }
    if (e->outline) {
        int ow = 0, oh = 0;
        SDL_QueryTexture(e->outline, nullptr, nullptr, &ow, &oh);
        const SDL_Rect dst{x - o, y - o, ow, oh};
        Tint(e->outline, style.outlineColor);
        SDL_RenderCopy(renderer, e->outline, nullptr, &dst);
    }
    const SDL_Rect dst{x, y, e->w, e->h};
    Tint(e->fill, style.color);
    SDL_RenderCopy(renderer, e->fill, nullptr, &dst);
    return {static_cast<float>(e->w), static_cast<float>(e->h)};
}

Vec2 TextRenderer::DrawWorld(SDL_Renderer* renderer, const Camera2D& camera, std::string_view text,
                             Vec2 worldPosition, float worldHeight, TextStyle style) {
    const int px = static_cast<int>(std::lround(worldHeight * camera.PixelsPerUnit()));
    if (px < 4) return {};
    style.size = std::min(px, 256);
    return Draw(renderer, text, camera.WorldToScreen(worldPosition), style);
}

Vec2 TextRenderer::Measure(std::string_view text, int size, bool bold, int wrapWidth) {
    TTF_Font* font = Font(size, bold, 0);
    if (!font || text.empty()) return {};
    const std::string str(text);
    if (wrapWidth > 0) {
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, str.c_str(), {255, 255, 255, 255},
                                                        static_cast<Uint32>(wrapWidth));
        if (!s) return {};
        const Vec2 size2{static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
        return size2;
    }
    int w = 0, h = 0;
    TTF_SizeUTF8(font, str.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

} // namespace engine
