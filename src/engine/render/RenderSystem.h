#pragma once
// The render pass: walks the live render components of one world and draws a frame — ground, trails,
// sprites, particles, world text, the light map — then hands the screen to the UI hook. Trails sit
// under the sprites so that the object leaving one covers the ribbon's head instead of the reverse.
// Sprites, particles and world text share one batch, in three layers: a busy frame's world is the
// ground's call, the trails' call, one per atlas page and one per glyph page.

#include "engine/core/System.h"
#include "engine/render/Camera2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TiledGround.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Renderer;
class TextureAtlas;
class World;

/// Counts from the last drawn frame.
struct RenderStats {
    int spriteDrawCalls = 0; ///< of the batch of sprites, particles and world text
    int groundDrawCalls = 0;
    int particleDrawCalls = 0; ///< the batch's calls that carried particles
    int worldBatches = 0;      ///< draw calls of the world under the light map: ground, trails, batch
    int drawCalls = 0;         ///< every draw call of the frame through the render module, UI text included
    size_t spritesDrawn = 0;   ///< after culling
    size_t trailsDrawn = 0;
    size_t textsDrawn = 0;
    size_t pointLights = 0;
    bool lightMapDrawn = false;
};

/// Sums over every frame drawn since the system was made.
struct RenderTotals {
    long long frames = 0;
    long long drawCalls = 0;
    long long worldBatches = 0;
};

/// Join a world with Attach: it registers as the world's RenderSystem service and as a System.
/// Frame step 6 (Animate) samples trails and advances particles in game time, drawing or not; step 9
/// (Render) draws and presents when autoRender is on. Headless runs keep autoRender off and call
/// DrawFrame when a screenshot is due. `renderer` may be null (nothing draws, trails still sample).
/// The UI hook may change the world (it runs after every world draw of the frame); an exception from it
/// is logged and dropped. Destroy the system (or Detach it) before its world goes away.
class RenderSystem : public System {
  public:
    using UiHook = std::function<void(Renderer&, const Camera2D&)>;

    RenderSystem(Renderer* renderer, TextureAtlas& atlas);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// Adds itself to `world` as a System and as its RenderSystem service. One world at a time.
    void Attach(World& world);
    void Detach();

    bool autoRender = true;                  ///< draw + present in every frame's Render step
    Color clearColor = Color::Hex(0x1b1f24); ///< behind the ground
    float defaultOrthographicSize = 5.0f;    ///< used when the world has no CameraFollow

    /// Ground under everything; std::nullopt removes it.
    void SetGround(std::optional<TiledGroundDef> ground);
    /// Drawn after the world (screen space, e.g. the UI canvas); replaces the previous hook.
    void SetUiHook(UiHook hook) { m_uiHook = std::move(hook); }

    /// Draws the attached world's frame to the renderer's current target without presenting.
    void DrawFrame();
    /// The camera the next (or last) frame uses: the main CameraFollow over the renderer's size.
    Camera2D CurrentCamera() const;
    /// Screen pixel to world point through CurrentCamera.
    Vec2 ScreenToWorld(Vec2 screen) const { return CurrentCamera().ScreenToWorld(screen); }

    ParticleSystem& Particles() { return m_particles; }
    const RenderStats& Stats() const { return m_stats; }
    const RenderTotals& Totals() const { return m_totals; }
    const SpriteBatch& Sprites() const { return m_sprites; }
    Renderer* GetRenderer() const { return m_renderer; }
    /// Draws through `renderer` from the next frame on (tests compare one moment across renderers).
    /// The atlas moves its textures to whichever renderer draws; nullptr draws nothing.
    void SetRenderer(Renderer* renderer) { m_renderer = renderer; }
    TextureAtlas& Atlas() const { return m_atlas; }

    void Animate(World& world, float dt) override;
    void Render(World& world) override;
    void SceneUnloading(World& world) override;

  private:
    void DrawWorld(const Camera2D& camera, int quality);
    void DrawTrails(const Camera2D& camera, int quality);
    void AddWorldText(const Camera2D& camera);
    void DrawLights(const Camera2D& camera, int quality);

    Renderer* m_renderer;
    TextureAtlas& m_atlas;
    World* m_world = nullptr;
    std::optional<TiledGround> m_ground;
    UiHook m_uiHook;
    SpriteBatch m_sprites;
    ParticleSystem m_particles;
    std::vector<ScreenVertex> m_trailVertices;
    std::vector<int> m_trailIndices;
    RenderStats m_stats;
    RenderTotals m_totals;
};

} // namespace engine
