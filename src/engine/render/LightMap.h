#pragma once
// 2D lighting: a light map filled with the global light, point lights added as soft glows, then
// multiplied over the drawn world. White global light with no lights leaves the world unlit (as drawn).

#include "engine/render/Camera2D.h"
#include "engine/render/RenderTypes.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A light at a world position; its glow reaches `radius` world units.
struct PointLight {
    Vec2 position;
    float radius = 3.0f;
    Color color = Color::White();
    float intensity = 1.0f; ///< multiplies the colour; above 1 saturates the centre sooner
};

/// Per-frame light list plus the render target it is drawn into. Quality 2 renders the map at full
/// resolution, 1 at half, 0 at a quarter with hard-banded glows. Works on the software renderer.
class LightMap {
  public:
    LightMap() = default;
    ~LightMap();
    LightMap(const LightMap&) = delete;
    LightMap& operator=(const LightMap&) = delete;

    /// The light everything gets without a point light; white (1, 1, 1) is unlit.
    void SetGlobal(Color color, float intensity = 1.0f);
    Color Global() const { return m_global; }
    float GlobalIntensity() const { return m_globalIntensity; }

    /// Drops this frame's point lights (the global light stays).
    void ClearLights() { m_lights.clear(); }
    void AddLight(const PointLight& light);
    size_t LightCount() const { return m_lights.size(); }

    /// False when the map would multiply by white everywhere, so drawing it can be skipped.
    bool HasEffect() const;

    /// Renders the map and multiplies it over what the current target holds. Returns false when
    /// skipped (no effect) or when the renderer lacks render targets.
    bool Draw(SDL_Renderer* renderer, const Camera2D& camera, int quality);

    /// Frees the textures; must run before their renderer is destroyed.
    void Release();

  private:
    bool EnsureTextures(SDL_Renderer* renderer, int w, int h, bool banded);
    void AppendLightQuads(const Camera2D& camera, float downscale);

    Color m_global = Color::White();
    float m_globalIntensity = 1.0f;
    std::vector<PointLight> m_lights;
    std::vector<ScreenVertex> m_vertices;
    std::vector<int> m_indices;
    SDL_Renderer* m_owner = nullptr;
    SDL_Texture* m_target = nullptr;
    SDL_Texture* m_glow = nullptr;
    int m_targetW = 0, m_targetH = 0;
    bool m_glowBanded = false;
};

} // namespace engine
