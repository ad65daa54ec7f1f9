// The render pass over scene components: registries follow the lifecycle, and a frame draws them.
#include "engine/render/RenderSystem.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A world with an attached render system over a 160 by 120 offscreen target. Tests change objects,
// tick the world so the components catch up, then call DrawFrame and read the statistics or pixels
// of that frame.
class RenderSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LookDef box;
        box.name = "box";
        box.width = box.height = 16;
        // Plain white, so a sprite's colour comes out unchanged on the screen.
        box.shapes = {Figure::RoundedRect({0, 0, 16, 16}, 0, Color::White())};
        look = atlas.Register(box);
        RendererConfig config;
        config.offscreen = true;
        config.width = 160;
        config.height = 120;
        ASSERT_TRUE(renderer.Open(config));
        system.emplace(&renderer, atlas);
        // Frames are drawn when a test asks for one, so the statistics belong to a known frame;
        // the UI hook test turns this back on.
        system->autoRender = false;
        system->Attach(world);
    }
    // The system refers to the world, atlas and renderer and has to go while they exist.
    void TearDown() override { system.reset(); }

    Entity* Sprite(const char* name, Vec3 pos, int order = 0) {
        Entity* go = world.CreateObject(name);
        go->transform.SetPosition(pos);
        SpriteRenderer* sr = go->Add<SpriteRenderer>();
        sr->look = look;
        sr->sortingOrder = order;
        return go;
    }

    // Reads the whole frame back to get one red value, and returns 0 if that fails.
    Uint8 RedAt(int x, int y) {
        SDL_Surface* frame = renderer.ReadPixels();
        Uint8 r = 0, g, b;
        if (frame) {
            // The pitch is in bytes, so it is divided by the 4 bytes of a pixel to step whole
            // rows.
            SDL_GetRGB(static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x], frame->format,
                       &r, &g, &b);
        }
        SDL_FreeSurface(frame);
        return r;
    }

    World world;
    TextureAtlas atlas;
    Renderer renderer;
    std::optional<RenderSystem> system;
    LookId look = kNoLook;
};

TEST_F(RenderSystemTest, DrawsOnlyLiveSpritesOfItsWorld) {
    Entity* a = Sprite("a", {0, 0, 0});
    Entity* b = Sprite("b", {1, 0, 0});
    Sprite("c", {-1, 0, 0})->Get<SpriteRenderer>()->SetEnabled(false);
    Entity* tmpl = world.CreateTemplate("enemy");
    tmpl->Add<SpriteRenderer>()->look = look;
    world.Tick(kFrame);
    system->DrawFrame();
    // Leaves a and b: c is disabled and the template itself is not part of the scene.
    EXPECT_EQ(system->Stats().spritesDrawn, 2u) << "disabled renderers and templates do not draw";

    b->Activate(false);
    // Now a and the clone make two, with b switched off.
    world.Clone(tmpl, {2, 0, 0}, Quat::Identity());
    world.Tick(kFrame);
    system->DrawFrame();
    EXPECT_EQ(system->Stats().spritesDrawn, 2u)
        << "a copy of a template draws, a deactivated object does not";

    world.Destroy(a);
    // The tick lets the destruction take effect before the frame is drawn; the clone is what
    // remains.
    world.Tick(kFrame);
    system->DrawFrame();
    EXPECT_EQ(system->Stats().spritesDrawn, 1u);
    EXPECT_EQ(system->Stats().spriteDrawCalls, 1);
    {
        World other;
        Entity* stranger = other.CreateObject("stranger");
        stranger->Add<SpriteRenderer>()->look = look;
        // The other world was not attached to the system, so its sprite must not raise the count.
        system->DrawFrame();
        EXPECT_EQ(system->Stats().spritesDrawn, 1u) << "another world's sprites stay out";
    }
}

TEST_F(RenderSystemTest, MirroredObjectsDrawMirroredAndSortingOrderWins) {
    Entity* front = Sprite("front", {0, 0, 0}, 5);
    // Red in front and blue behind tell the two apart, both in the vertices and on the screen.
    front->Get<SpriteRenderer>()->color = Color(1, 0, 0, 1);
    Entity* back = Sprite("back", {0.25f, 0, 0}, -5);
    back->Get<SpriteRenderer>()->color = Color(0, 0, 1, 1);
    back->transform.SetLocalScale({-2, 2, 1});
    world.Tick(kFrame);
    system->DrawFrame();
    ASSERT_EQ(system->Stats().spritesDrawn, 2u);
    // Vertices come in drawing order, four a sprite, so the first four belong to whichever sprite
    // is drawn first.
    const ScreenVertex* v = system->Sprites().Vertices();
    float minX = 1e9f, maxX = -1e9f;
    // Takes the extremes because a mirrored sprite swaps its left and right corners; a fixed
    // corner difference could come out negative.
    for (int k = 0; k < 4; ++k)
        minX = std::min(minX, v[k].position.x), maxX = std::max(maxX, v[k].position.x);
    const float ppu = system->CurrentCamera().PixelsPerUnit();
    EXPECT_EQ(v[0].color.b, 255) << "order -5 draws first";
    EXPECT_NEAR(maxX - minX, 2 * ppu, 0.01f) << "scale -2 keeps the width, mirrored";
    // Pixel (80, 60) is the middle of the screen, which both sprites cover: the back one reaches
    // from -0.75 to 1.25.
    EXPECT_GT(RedAt(80, 60), 200) << "the order 5 sprite is on top";
}

TEST_F(RenderSystemTest, CameraFollowsItsTargetWithItsSize) {
    Entity* hero = Sprite("hero", {3, 4, 0});
    Entity* camObj = world.CreateObject("Main Camera");
    CameraFollow* cam = camObj->Add<CameraFollow>();
    cam->target = hero;
    cam->orthographicSize = 12;
    // The camera takes over the target's position during the tick, so the view is read afterwards.
    world.Tick(kFrame);
    Camera2D view = system->CurrentCamera();
    EXPECT_FLOAT_EQ(view.position.x, 3);
    EXPECT_FLOAT_EQ(view.position.y, 4);
    EXPECT_FLOAT_EQ(view.orthographicSize, 12);
    EXPECT_EQ(view.viewportWidth, 160);
    // The middle pixel of the 160 by 120 view must map back to the hero.
    const Vec2 centre = system->ScreenToWorld({80, 60});
    EXPECT_FLOAT_EQ(centre.x, 3);
    hero->transform.SetPosition({-1, 0, 0});
    world.Tick(kFrame);
    EXPECT_FLOAT_EQ(system->CurrentCamera().position.x, -1);
    world.Destroy(hero);
    // Two ticks: the first carries out the destruction, the second updates the camera with its
    // target surely gone.
    world.Tick(kFrame);
    world.Tick(kFrame);
    EXPECT_FLOAT_EQ(system->CurrentCamera().position.x, -1) << "a lost target leaves the camera in place";
}

TEST_F(RenderSystemTest, GlobalLightDarkensAndTheHerosLightShowsAround) {
    Entity* sys = world.CreateObject("System");
    Entity* lightObj = world.CreateObject("Light 2D", sys);
    Light2D* global = lightObj->Add<Light2D>();
    global->lightType = Light2DType::Global;
    global->color = Color(0.1f, 0.1f, 0.15f);
    Entity* hero = world.CreateObject("hero");
    Light2D* sight = hero->Add<Light2D>();
    sight->radius = 2;
    // A white background makes a pixel's brightness equal to the light that falls on it.
    system->clearColor = Color::White();
    world.Tick(kFrame);
    system->DrawFrame();
    EXPECT_TRUE(system->Stats().lightMapDrawn);
    EXPECT_EQ(system->Stats().pointLights, 1u);
    EXPECT_GT(RedAt(80, 60), 200);
    // The corner gets the global light alone, about 0.1 * 255 = 26, while the middle lies in the
    // hero's light.
    EXPECT_LT(RedAt(5, 5), 40);

    world.Find("System/Light 2D")->Get<Light2D>()->color = Color::White();
    // Drawn without a tick in between: light colours are read when the frame is drawn.
    system->DrawFrame();
    // The hero's point light still exists, but at full global light there is nothing left for it
    // to brighten.
    EXPECT_FALSE(system->Stats().lightMapDrawn) << "a white global light leaves the world unlit";
    EXPECT_GT(RedAt(5, 5), 250);
}

TEST_F(RenderSystemTest, TrailsSampleInGameTimeAndClearOnReuse) {
    Entity* bolt = world.CreateObject("bolt");
    TrailRenderer* trail = bolt->Add<TrailRenderer>();
    trail->style.time = 1.0f;
    // Ten ticks last about 0.17 s, well within the lifetime of 1 s, so no point expires and each
    // step of 0.2 adds one.
    for (int i = 0; i < 10; ++i) {
        bolt->transform.SetPosition({i * 0.2f, 0, 0});
        world.Tick(kFrame);
    }
    EXPECT_EQ(trail->Points().PointCount(), 10u);
    system->DrawFrame();
    EXPECT_EQ(system->Stats().trailsDrawn, 1u);
    trail->Clear();
    EXPECT_EQ(trail->Points().PointCount(), 0u);
    // Gives the trail a fresh point, so the switch off and on below has something to clear.
    world.Tick(kFrame);
    bolt->Activate(false);
    bolt->Activate(true);
    EXPECT_EQ(trail->Points().PointCount(), 0u) << "a new life starts without the old points";
    trail->emitting = false;
    // A long move with emitting off must not leave a point behind.
    bolt->transform.SetPosition({5, 5, 0});
    world.Tick(kFrame);
    EXPECT_EQ(trail->Points().PointCount(), 0u);
}

TEST_F(RenderSystemTest, EmittersFeedTheSharedParticlesAndTextDraws) {
    Entity* fx = world.CreateObject("fx");
    // Switched off first, so that the later activation happens with the burst already set up.
    fx->Activate(false);
    ParticleEmitter* emitter = fx->Add<ParticleEmitter>();
    emitter->burstOnActivate = true;
    emitter->burst.count = 20;
    emitter->burst.lifeMin = emitter->burst.lifeMax = 1.0f;
    fx->Activate(true);
    // Checked before a tick: the burst is emitted by the activation itself.
    EXPECT_EQ(system->Particles().AliveCount(), 20u);
    emitter->rate = 60;
    world.Tick(0.25f);
    // The burst's 20 plus 60 a second for 0.25 s, which is 15. The tolerance of one leaves room
    // for rounding in the spawn count.
    EXPECT_NEAR(static_cast<double>(system->Particles().AliveCount()), 35.0, 1.0);
    fx->Activate(false);
    // The oldest particles are now 0.5 s old, half their life, so none may vanish; with the
    // emitter off none may be added.
    world.Tick(0.25f);
    EXPECT_NEAR(static_cast<double>(system->Particles().AliveCount()), 35.0, 1.0)
        << "particles outlive the emitter";
    Entity* label = world.CreateObject("label");
    label->Add<TextMesh>()->text = "123";
    system->DrawFrame();
    EXPECT_EQ(system->Stats().textsDrawn, 1u);
    EXPECT_GE(system->Stats().particleDrawCalls, 1);
}

// A busy frame: a crowd, sparks and a number over every head still take one call per page.
TEST_F(RenderSystemTest, SpritesParticlesAndWorldTextShareOneBatch) {
    for (int i = 0; i < 300; ++i) {
        // A grid of 20 columns and 15 rows, with orders from 0 to 1200 in steps of 200 that mix
        // the rows.
        Entity* enemy = Sprite("enemy", {(i % 20) * 0.4f - 4, (i / 20) * 0.3f - 2, 0}, i % 7 * 200);
        Entity* number = world.CreateObject("number", enemy);
        TextMesh* text = number->Add<TextMesh>();
        text->text = "-" + std::to_string(i * 13 % 500);
        // Alpha, text and scale vary from number to number, and none of them may split the batch.
        text->color.a = 0.3f + (i % 4) * 0.2f;
        number->transform.SetLocalScale({0.6f + (i % 8) * 0.1f, 0.6f + (i % 8) * 0.1f, 1});
    }
    ParticleBurst sparks;
    sparks.count = 200;
    system->Particles().Emit(sparks);
    world.Tick(kFrame);
    system->DrawFrame();
    const RenderStats& stats = system->Stats();
    EXPECT_EQ(stats.textsDrawn, 300u);
    EXPECT_EQ(stats.spriteDrawCalls, 2) << "the atlas page, then the glyph page";
    EXPECT_EQ(stats.particleDrawCalls, 1);
    EXPECT_EQ(stats.worldBatches, 2) << "no ground, no trails";
    // Equality shows that nothing else was drawn: a light map or a UI hook would add calls on top.
    EXPECT_EQ(stats.drawCalls, stats.worldBatches) << "no lights, no UI";
    system->DrawFrame();
    // Stats describes the last frame while Totals adds up: two frames of two batches each make
    // four.
    EXPECT_EQ(system->Totals().frames, 2);
    EXPECT_EQ(system->Totals().worldBatches, 4);
}

TEST_F(RenderSystemTest, UiHookDrawsAfterTheWorld) {
    Sprite("s", {0, 0, 0});
    int calls = 0;
    // Counts its calls and paints the screen black, so both the number and the order of the calls
    // can be checked.
    system->SetUiHook([&](Renderer& r, const Camera2D&) {
        ++calls;
        SDL_SetRenderDrawColor(r.Sdl(), 0, 0, 0, 255);
        const SDL_Rect all{0, 0, r.Width(), r.Height()};
        SDL_RenderFillRect(r.Sdl(), &all);
    });
    // Turned on last, so the single tick below draws the single frame; no DrawFrame is called
    // here.
    system->autoRender = true;
    world.Tick(kFrame);
    EXPECT_EQ(calls, 1);
    // Without the hook on top, the white sprite would show at this pixel.
    EXPECT_LT(RedAt(80, 60), 5) << "the hook paints over the world";
}

} // namespace
} // namespace engine
