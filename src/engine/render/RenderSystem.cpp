/*
 * Draws the attached world once per frame and keeps its time-based effects moving. The world calls
 * Animate, which samples trails and advances emitters and particles, and Render, which runs
 * DrawFrame and presents the result. DrawFrame takes one camera and one quality level and hands
 * both to its passes, so they agree on the view for the whole frame. The passes share the sprite
 * batch and the frame's statistics, which come from differences between readings of a running
 * draw-call counter. Attach has to come first, because without a world DrawFrame returns early.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine {

namespace {

// Live entries of `T` that belong to `world`.
template <class T, class Fn> void ForEachIn(const World* world, Fn&& fn) {
    RenderRegistry<T>::ForEachIn(world, fn);
}

} // namespace

RenderSystem::RenderSystem(Renderer* renderer, TextureAtlas& atlas) : m_renderer(renderer), m_atlas(atlas) {
    if (m_renderer && m_renderer->Atlas() != &m_atlas) m_renderer->AttachAtlas(&m_atlas);
}

RenderSystem::~RenderSystem() {
    Detach();
}

void RenderSystem::Attach(World& world) {
    // Leaving the old world first keeps this system from staying registered in two worlds, or
    // twice in the same one.
    Detach();
    m_world = &world;
    world.AddSystem(this);
    world.SetService<RenderSystem>(this);
}

void RenderSystem::Detach() {
    if (!m_world) return;
    m_world->RemoveSystem(this);
    // Another RenderSystem may have taken over the service since Attach; only our own entry is
    // cleared, so the newer one stays reachable.
    if (m_world->Service<RenderSystem>() == this) m_world->SetService<RenderSystem>(nullptr);
    m_world = nullptr;
}

void RenderSystem::SetGround(std::optional<TiledGroundDef> ground) {
    if (!ground) {
        m_ground.reset();
        return;
    }
    // emplace destroys any earlier TiledGround and builds a new one, so nothing the old ground
    // held carries over to the new definition.
    m_ground.emplace();
    m_ground->def = std::move(*ground);
}

Camera2D RenderSystem::CurrentCamera() const {
    const bool open = m_renderer && m_renderer->IsOpen();
    // A closed or null renderer has no size, so a 1280 x 720 view stands in and ScreenToWorld
    // still has a viewport to work with.
    const int w = open ? m_renderer->Width() : 1280, h = open ? m_renderer->Height() : 720;
    if (m_world) {
        if (const CameraFollow* main = CameraFollow::Main(*m_world)) return main->View(w, h);
    }
    Camera2D cam;
    cam.orthographicSize = defaultOrthographicSize;
    cam.viewportWidth = w;
    cam.viewportHeight = h;
    return cam;
}

void RenderSystem::Animate(World& world, float dt) {
    if (&world != m_world) return;
    // DrawTrails reads the same world clock, so sample times and the time of drawing can be
    // compared directly.
    const float now = static_cast<float>(world.time().time);
    ForEachIn<TrailRenderer>(m_world, [&](TrailRenderer& t) { t.Sample(now); });
    ForEachIn<ParticleEmitter>(m_world, [&](ParticleEmitter& e) { e.Advance(dt); });
    m_particles.Update(dt);
}

void RenderSystem::Render(World& world) {
    if (&world != m_world || !autoRender || !m_renderer || !m_renderer->IsOpen()) return;
    DrawFrame();
    m_renderer->Present();
}

void RenderSystem::SceneUnloading(World& world) {
    // Particles live in this system rather than in the scene, so they would outlast the unloaded
    // scene if not cleared here.
    if (&world == m_world) m_particles.Clear();
}

namespace {

// Layers of the shared batch, bottom to top.
constexpr int kSpriteLayer = 0, kParticleLayer = 1, kTextLayer = 2;

} // namespace

void RenderSystem::DrawFrame() {
    // Reset before the early return, so a frame that could not be drawn reports zeros instead of
    // the previous frame's counts.
    m_stats = {};
    if (!m_renderer || !m_renderer->IsOpen() || !m_world) return;
    const std::uint64_t callsBefore = DrawCallsIssued();
    // The textures belong to one SDL renderer. After SetRenderer, or when another renderer has
    // drawn with this atlas, the owner differs and they are remade before anything samples them.
    if (!m_atlas.IsBuilt() || m_atlas.TextureOwner() != m_renderer->Sdl()) m_renderer->AttachAtlas(&m_atlas);
    const Camera2D camera = CurrentCamera();
    const int quality = m_renderer->Quality();
    m_renderer->BeginFrame(clearColor);
    if (m_ground) m_stats.groundDrawCalls = m_ground->Draw(m_renderer->Sdl(), m_atlas, camera);
    // Trails go under the sprites so a projectile's head stays visible; particles go over them.
    DrawTrails(camera, quality);
    DrawWorld(camera, quality);
    // Read before the light pass: ground 1, trails 1 and a batch of 3 give 5 here, while drawCalls
    // below also takes in what the lights and the UI hook issue.
    m_stats.worldBatches = static_cast<int>(DrawCallsIssued() - callsBefore);
    DrawLights(camera, quality);
    SDL_SetRenderDrawBlendMode(m_renderer->Sdl(), SDL_BLENDMODE_BLEND);
    if (m_uiHook) {
        // Catching here lets the totals below still count the frame and lets Render go on to
        // present it.
        try {
            m_uiHook(*m_renderer, camera);
        } catch (const std::exception& ex) {
            log::Error(std::string("UI drawing threw: ") + ex.what());
        } catch (...) {
            log::Error("UI drawing threw");
        }
    }
    m_stats.drawCalls = static_cast<int>(DrawCallsIssued() - callsBefore);
    ++m_totals.frames;
    m_totals.drawCalls += m_stats.drawCalls;
    m_totals.worldBatches += m_stats.worldBatches;
}

void RenderSystem::DrawWorld(const Camera2D& camera, int quality) {
    // Clear also puts the batch back on layer 0, the sprite layer, which is why no SetLayer call
    // comes before the sprites.
    m_sprites.Clear();
    ForEachIn<SpriteRenderer>(m_world, [&](SpriteRenderer& s) {
        if (s.look == kNoLook || s.color.a <= 0.0f) return;
        m_sprites.Add(s.look, s.transform().World2D(), s.color, s.flipX, s.sortingOrder);
    });
    m_sprites.SetLayer(kParticleLayer);
    m_particles.Draw(m_sprites, m_atlas, quality);
    m_sprites.SetLayer(kTextLayer);
    AddWorldText(camera);
    m_stats.spriteDrawCalls = m_sprites.Draw(m_renderer->Sdl(), m_atlas, camera);
    // Counts calls that carry at least one particle. A call shared with sprites of the same atlas
    // page counts too, so this overlaps the sprite figure and must not be added to it.
    m_stats.particleDrawCalls = m_sprites.DrawCallsWithLayer(kParticleLayer);
    m_stats.spritesDrawn = m_sprites.VisibleCount();
}

void RenderSystem::DrawTrails(const Camera2D& camera, int quality) {
    m_trailVertices.clear();
    m_trailIndices.clear();
    const float now = static_cast<float>(m_world->time().time);
    ForEachIn<TrailRenderer>(m_world, [&](TrailRenderer& t) {
        const size_t before = m_trailIndices.size();
        t.Points().AppendGeometry(camera, now, m_trailVertices, m_trailIndices, quality >= 2);
        // A trail counts only if it appended indices; the comparison adds 1 or 0.
        m_stats.trailsDrawn += m_trailIndices.size() > before;
    });
    if (m_trailIndices.empty()) return;
    SDL_SetRenderDrawBlendMode(m_renderer->Sdl(), SDL_BLENDMODE_BLEND);
    DrawTriangles(m_renderer->Sdl(), nullptr, m_trailVertices.data(),
                  static_cast<int>(m_trailVertices.size()), m_trailIndices.data(),
                  static_cast<int>(m_trailIndices.size()));
}

void RenderSystem::AddWorldText(const Camera2D& camera) {
    TextRenderer& text = m_renderer->Text();
    text.TrimGlyphs();
    ForEachIn<TextMesh>(m_world, [&](TextMesh& t) {
        if (t.text.empty() || t.color.a <= 0.0f) return;
        TextStyle style;
        style.color = t.color;
        style.bold = t.bold;
        style.align = t.alignment;
        style.anchorY = 0.5f;
        style.outline = t.outline;
        // The outline fades with the text: outline alpha 0.5 on text at alpha 0.5 gives 0.25.
        style.outlineColor =
            Color(t.outlineColor.r, t.outlineColor.g, t.outlineColor.b, t.outlineColor.a * t.color.a);
        // World height follows the vertical scale without its sign: size 0.5 at scale -2 gives 1.
        const float height = t.characterSize * std::fabs(t.transform().LossyScale().y);
        const Vec2 drawn = text.AddWorldToBatch(m_sprites, m_renderer->Sdl(), camera, t.text,
                                                t.transform().Position().xy(), height, style);
        m_stats.textsDrawn += drawn.x > 0;
    });
}

void RenderSystem::DrawLights(const Camera2D& camera, int quality) {
    LightMap& lights = m_renderer->Lights();
    bool haveGlobal = false;
    // Starting value for a world without a Global light; it also replaces what the previous frame
    // set.
    lights.SetGlobal(Color::White(), 1.0f);
    lights.ClearLights();
    ForEachIn<Light2D>(m_world, [&](Light2D& l) {
        if (l.lightType == Light2DType::Global) {
            // The first Global light met wins, and later ones are ignored rather than blended.
            if (!haveGlobal) lights.SetGlobal(l.color, l.intensity);
            haveGlobal = true;
            return;
        }
        const Vec3 scale = l.transform().LossyScale();
        // A point light stays round, so the larger axis decides: radius 2 under scale (-3, 1)
        // becomes 6.
        const float k = std::max(std::fabs(scale.x), std::fabs(scale.y));
        lights.AddLight({l.transform().Position().xy(), l.radius * k, l.color, l.intensity});
    });
    m_stats.pointLights = lights.LightCount();
    m_stats.lightMapDrawn = lights.Draw(m_renderer->Sdl(), camera, quality);
}

} // namespace engine
