/*
 * Builds a light texture for the frame and multiplies it over whatever the current render target
 * holds. Draw sizes the texture from the viewport and quality, clears it to the global colour,
 * adds glow quads for the queued lights that reach the view, then restores the previous target and
 * stretches the texture over it. Queued lights survive Draw, so they pile up unless the caller
 * clears them between frames. Both textures belong to one renderer and are rebuilt when it or the
 * banding changes.
 */
#include "engine/render/LightMap.h"

#include "engine/core/Log.h"
#include "engine/render/DrawCalls.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr int kGlowSize = 128;

void WarnOnce(const std::string& message) {
    log::WarnOnce(message, message);
}

// Alpha of the glow at q = distance / radius; banded for the low quality level's pixel-art look.
float GlowAlpha(float q, bool banded) {
    // The quad's corners lie at q = 1.41, so this cut-off is what makes the glow a disc rather
    // than a square.
    if (q >= 1.0f) return 0.0f;
    if (banded) return q < 0.45f ? 1.0f : (q < 0.75f ? 0.6f : 0.28f);
    // Reaches zero with no visible rim, as the slope is also zero at q = 1; halfway out, s = 0.75
    // and alpha = 0.5625.
    const float s = 1.0f - q * q;
    return s * s;
}

SDL_Texture* MakeGlowTexture(SDL_Renderer* renderer, bool banded) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kGlowSize, kGlowSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const float half = kGlowSize * 0.5f;
    for (int y = 0; y < kGlowSize; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < kGlowSize; ++x) {
            // Sampling at pixel centres keeps the glow symmetric: x = 0 gives -63.5 / 64 and x =
            // 127 gives +63.5 / 64.
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            Uint8* px = row + x * 4;
            px[0] = px[1] = px[2] = 255;
            px[3] = ChannelByte(GlowAlpha(std::sqrt(dx * dx + dy * dy), banded));
        }
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!tex) return nullptr;
    // Additive blending lets overlapping lights sum on top of the global colour already in the
    // map.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(tex, banded ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return tex;
}

} // namespace

LightMap::~LightMap() {
    Release();
}

void LightMap::SetGlobal(Color color, float intensity) {
    m_global = color;
    m_globalIntensity = std::max(intensity, 0.0f);
}

void LightMap::AddLight(const PointLight& light) {
    if (light.radius <= 0.0f || light.intensity <= 0.0f) return;
    m_lights.push_back(light);
}

// Point lights do not count: they only add, and a map already white in all three channels cannot
// get brighter. Colour 0.5 at intensity 2 is therefore no effect.
bool LightMap::HasEffect() const {
    const float k = m_globalIntensity;
    return m_global.r * k < 0.999f || m_global.g * k < 0.999f || m_global.b * k < 0.999f;
}

void LightMap::Release() {
    if (m_target) SDL_DestroyTexture(m_target);
    if (m_glow) SDL_DestroyTexture(m_glow);
    m_target = m_glow = nullptr;
    m_owner = nullptr;
    m_targetW = m_targetH = 0;
}

bool LightMap::EnsureTextures(SDL_Renderer* renderer, int w, int h, bool banded) {
    if (m_owner != renderer) Release();
    m_owner = renderer;
    // The scale mode is set only on a texture made a moment ago: SDL's GL renderer binds the texture
    // to change its filter behind its own cached binding, so doing it to a live texture mid-frame made
    // the next batch sample the light map instead of the atlas (a washed-out screen).
    if (!m_target || m_targetW != w || m_targetH != h || m_glowBanded != banded) {
        if (m_target) SDL_DestroyTexture(m_target);
        m_target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // The old target is already gone and m_target is null, so the next Draw tries to create it
        // again.
        if (!m_target) {
            WarnOnce(std::string("light map target unavailable, lights are off: ") + SDL_GetError());
            return false;
        }
        m_targetW = w, m_targetH = h;
        SDL_SetTextureBlendMode(m_target, SDL_BLENDMODE_MOD);
        SDL_SetTextureScaleMode(m_target, banded ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    // m_glowBanded must change only here, after the target check has compared it with the new
    // setting; updated earlier, the target would keep its former scale mode.
    if (!m_glow || m_glowBanded != banded) {
        if (m_glow) SDL_DestroyTexture(m_glow);
        m_glow = MakeGlowTexture(renderer, banded);
        m_glowBanded = banded;
    }
    return m_glow != nullptr;
}

// Intensity above 1 adds extra copies of the glow, since one vertex colour stops at white.
void LightMap::AppendLightQuads(const Camera2D& camera, float downscale) {
    m_vertices.clear();
    m_indices.clear();
    // From here on positions and radii are in map pixels: a radius of 80 screen pixels is 20 at
    // downscale 4.
    const float ppu = camera.PixelsPerUnit() / downscale;
    for (const PointLight& light : m_lights) {
        const Vec2 c = camera.WorldToScreen(light.position) * (1.0f / downscale);
        const float r = light.radius * ppu;
        if (c.x + r < 0 || c.y + r < 0 || c.x - r > m_targetW || c.y - r > m_targetH) continue;
        // Intensity 2.5 gives 3 copies at k = 0.833 each, which add up to 2.5 again. The cap of 4
        // bounds the quads spent on one light.
        const int copies = std::clamp(static_cast<int>(std::ceil(light.intensity)), 1, 4);
        const float k = light.intensity / copies;
        const Rgba8 col{ChannelByte(light.color.r * k), ChannelByte(light.color.g * k),
                        ChannelByte(light.color.b * k), 255};
        for (int i = 0; i < copies; ++i) {
            const int base = static_cast<int>(m_vertices.size());
            m_vertices.push_back({{c.x - r, c.y - r}, col, {0, 0}});
            m_vertices.push_back({{c.x + r, c.y - r}, col, {1, 0}});
            m_vertices.push_back({{c.x + r, c.y + r}, col, {1, 1}});
            m_vertices.push_back({{c.x - r, c.y + r}, col, {0, 1}});
            for (int idx : {0, 1, 2, 2, 3, 0})
                m_indices.push_back(base + idx);
        }
    }
}

bool LightMap::Draw(SDL_Renderer* renderer, const Camera2D& camera, int quality) {
    if (!renderer || !HasEffect()) return false;
    const int downscale = quality >= 2 ? 1 : (quality == 1 ? 2 : 4);
    // Rounds up so the stretched map still covers the last pixels: 1001 wide at downscale 4 gives
    // 251, drawn 1004 wide. The minimum of 1 avoids an empty texture.
    const int w = std::max(1, (camera.viewportWidth + downscale - 1) / downscale);
    const int h = std::max(1, (camera.viewportHeight + downscale - 1) / downscale);
    if (!EnsureTextures(renderer, w, h, quality <= 0)) return false;

    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, m_target) != 0) {
        WarnOnce(std::string("light map target refused, lights are off: ") + SDL_GetError());
        return false;
    }
    const float k = m_globalIntensity;
    SDL_SetRenderDrawColor(renderer, ChannelByte(m_global.r * k), ChannelByte(m_global.g * k),
                           ChannelByte(m_global.b * k), 255);
    SDL_RenderClear(renderer);
    // Needs the target size set by EnsureTextures, because lights outside the map are culled
    // against it.
    AppendLightQuads(camera, static_cast<float>(downscale));
    if (!m_indices.empty()) {
        DrawTriangles(renderer, m_glow, m_vertices.data(), static_cast<int>(m_vertices.size()),
                      m_indices.data(), static_cast<int>(m_indices.size()));
    }
    // The map must stop being the target before it is drawn, so that it multiplies over the world
    // and not into itself.
    SDL_SetRenderTarget(renderer, previous);
    DrawTexture(renderer, m_target, nullptr, {0, 0, w * downscale, h * downscale});
    return true;
}

} // namespace engine
