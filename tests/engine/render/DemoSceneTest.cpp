// A small night-forest fight rendered through the scene components into render_shots/demo.png.
// Look at it after changing the renderer or the art.
#include "DemoArt.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

// One staged scene per quality level. The constructor registers the looks, opens an offscreen
// renderer, attaches the render system to the world and fills it through Build. Nothing is drawn
// until Play moves the projectiles and asks for one frame; the HUD comes in through the UI hook
// during that frame.
class DemoScene {
  public:
    explicit DemoScene(int quality) {
        // Must come first: the ground below and Actor look their art up by name with atlas.Find.
        demo::RegisterArt(atlas);
        RendererConfig config;
        config.offscreen = true;
        config.width = 640;
        config.height = 360;
        config.quality = quality;
        // Kept as a flag because a gtest ASSERT cannot end a constructor; the test checks it
        // before it calls Play.
        ok = renderer.Open(config);
        render.emplace(&renderer, atlas);
        // With this off, the fourteen ticks in Play draw nothing by themselves, so the statistics
        // describe the one frame Play asks for.
        render->autoRender = false;
        render->Attach(world);
        TiledGroundDef ground;
        ground.tile = atlas.Find("grass0");
        ground.variants = {atlas.Find("grass1"), atlas.Find("grass2"), atlas.Find("grass3")};
        ground.variantChance = 0.3f;
        ground.randomFlip = true;
        render->SetGround(ground);
        // The hook holds this scene's address, so a DemoScene must stay where it was built while
        // the hook is set.
        render->SetUiHook([this](Renderer& r, const Camera2D&) { DrawHud(r); });
        Build();
    }
    // Ends the render system while the world, atlas and renderer it was given still exist.
    // Destruction in reverse member order would do the same, as long as render stays declared
    // after those three.
    ~DemoScene() { render.reset(); }

    // Objects further down the screen stand in front.
    Entity* Actor(const char* look, Vec2 pos, bool flip = false, bool shadow = true) {
        Entity* go = world.CreateObject(look);
        go->transform.SetPosition({pos.x, pos.y, 0});
        auto* sr = go->Add<SpriteRenderer>();
        sr->look = atlas.Find(look);
        sr->flipX = flip;
        // Y points up, so the sign is flipped: a tree at y = -3.5 gets order 350 and one at y =
        // 2.5 gets -250, which puts the lower one in front. The order is set once here; an actor
        // moved later keeps the order of its starting height.
        sr->sortingOrder = static_cast<int>(-pos.y * 100);
        if (shadow) {
            // As a child the shadow follows its actor, flattened to 0.3 of its height. Its order
            // lies far below the few hundred that actor positions give here, so a shadow cannot
            // cover another actor.
            Entity* s = world.CreateObject("shadow", go);
            s->transform.SetLocalPosition({0, 0.05f, 0});
            s->transform.SetLocalScale({0.8f, 0.3f, 1});
            auto* ssr = s->Add<SpriteRenderer>();
            ssr->look = atlas.Find("shadow");
            ssr->sortingOrder = -100000;
        }
        return go;
    }

    // Creates a separate root object and returns nothing, so a caller that wants to move the light
    // has to fetch it from the world's roots.
    void Light(Vec2 pos, float radius, Color color, float intensity) {
        Entity* go = world.CreateObject("light");
        go->transform.SetPosition({pos.x, pos.y, 0});
        auto* l = go->Add<Light2D>();
        l->radius = radius, l->color = color, l->intensity = intensity;
    }

    void Label(const char* text, Vec2 pos, Color color, float size) {
        Entity* go = world.CreateObject("damage");
        go->transform.SetPosition({pos.x, pos.y, 0});
        auto* t = go->Add<TextMesh>();
        t->text = text, t->color = color, t->characterSize = size;
    }

    void Build() {
        Entity* system = world.CreateObject("System");
        auto* global = world.CreateObject("Light 2D", system)->Add<Light2D>();
        global->lightType = Light2DType::Global;
        // A bluish colour well below white gives the night its darkness; the lights added after it
        // brighten their surroundings.
        global->color = Color(0.36f, 0.4f, 0.6f);
        // Created before the camera, which takes it as its target.
        hero = Actor("knight", {0, -0.3f}, true);
        hero->Add<Light2D>()->radius = 4.5f;
        hero->Get<Light2D>()->color = Color(1.0f, 0.85f, 0.6f);
        auto* cam = world.CreateObject("Main Camera")->Add<CameraFollow>();
        cam->target = hero;
        // Half the view height in world units: 360 px / (2 * 5.625) gives 32 px a unit, so the
        // view is 20 by 11.25 units.
        cam->orthographicSize = 5.625f;

        for (Vec2 p :
             {Vec2{-7, 2.5f}, Vec2{-4.5f, 3.6f}, Vec2{6.5f, 2.2f}, Vec2{8.2f, -3.5f}, Vec2{-8, -4.2f}}) {
            // Trees right of the centre are mirrored. They get no shadow, like the other props.
            Actor("tree", p, p.x > 0, false);
        }
        for (Vec2 p : {Vec2{-2.8f, 3.3f}, Vec2{4.2f, -4.4f}, Vec2{-5.6f, -1.6f}})
            Actor("rock", p, false, false);
        for (Vec2 p : {Vec2{-3.6f, 1.2f}, Vec2{5.2f, 0.6f}}) {
            Actor("torch", p, false, false);
            // Raised 0.6 above the torch's own position.
            Light({p.x, p.y + 0.6f}, 2.6f, Color(1.0f, 0.6f, 0.25f), 1.0f);
        }
        for (Vec2 p : {Vec2{2.6f, 1.1f}, Vec2{3.4f, -1.8f}, Vec2{-2.2f, -2.6f}, Vec2{1.5f, -3.4f}}) {
            Actor("slime", p, p.x < 0);
        }
        for (Vec2 p : {Vec2{-1.8f, 2.4f}, Vec2{4.6f, 2.9f}, Vec2{-4.4f, -3.0f}})
            Actor("bat", p, false, true);
        for (Vec2 p : {Vec2{6.2f, -1.4f}, Vec2{-6.4f, 0.4f}})
            Actor("ghost", p, p.x < 0);
        for (Vec2 p : {Vec2{-1.1f, -1.2f}, Vec2{0.9f, 1.9f}, Vec2{2.1f, -0.6f}, Vec2{-3.1f, -0.5f},
                       Vec2{1.2f, -2.2f}}) {
            Actor("gem", p, false, false)->transform.SetLocalScale({0.8f, 0.8f, 1});
        }
        for (Vec2 p : {Vec2{-0.6f, 2.8f}, Vec2{3.9f, 0.2f}})
            Actor("coin", p, false, false);

        // The two numbers hang 0.9 units above the first two slimes, at y = 1.1 and y = -1.8; move
        // them together.
        Label("24", {2.6f, 2.0f}, Color::White(), 0.45f);
        Label("57!", {3.4f, -0.9f}, Color::Hex(0xffd34d), 0.6f);

        // Starts where Play puts it at t = 0, so the trail has no jump at its beginning.
        fireball = Actor("fireball", {0.4f, 0.1f}, false, false);
        auto* trail = fireball->Add<TrailRenderer>();
        trail->style.startWidth = 0.35f;
        trail->style.startColor = Color(1.0f, 0.6f, 0.2f, 0.9f);
        // Alpha 0 at the end lets the tail fade out instead of stopping at a hard edge.
        trail->style.endColor = Color(1.0f, 0.2f, 0.1f, 0.0f);
        Light({0, 0}, 1.6f, Color(1.0f, 0.5f, 0.2f), 1.0f);
        // Light does not return its object, so the newest root is taken. Creating another root
        // between these two lines would make Play move the wrong object.
        fireballLight = world.Roots().back();

        Entity* bolt = Actor("bolt", {-0.8f, 0.3f}, false, false);
        // Turned to match its path: Play moves it by (-2.6, 0.95), a direction of about 160
        // degrees. Change both together.
        bolt->transform.SetLocalEulerAngles({0, 0, 160});
        boltObj = bolt;
        auto* boltTrail = bolt->Add<TrailRenderer>();
        boltTrail->style.startWidth = 0.18f;
        boltTrail->style.startColor = Color(0.6f, 0.9f, 1.0f, 0.9f);
        boltTrail->style.endColor = Color(0.3f, 0.5f, 1.0f, 0.0f);

        Entity* hit = world.CreateObject("hit");
        // Sits just beside the end of the fireball's path, (2.4, 1.1), so the sparks look like its
        // impact.
        hit->transform.SetPosition({2.6f, 1.4f, 0});
        auto* sparks = hit->Add<ParticleEmitter>();
        sparks->burst.count = 24;
        sparks->burst.startColor = Color(1.0f, 0.9f, 0.5f, 1);
        sparks->burst.endColor = Color(1.0f, 0.3f, 0.1f, 0);
        sparks->burst.startSize = 0.22f;
        sparks->burst.speedMin = 2, sparks->burst.speedMax = 4;
        // Kept so that Play can choose the frame of the burst.
        sparksEmitter = sparks;
    }

    // Plays a few frames so trails and particles have a history, then draws.
    void Play() {
        for (int i = 0; i < 14; ++i) {
            // Dividing by 13 makes the last of the 14 steps land on t = 1, so the fireball ends
            // exactly at (2.4, 1.1).
            const float t = i / 13.0f;
            fireball->transform.SetPosition({0.4f + 2.0f * t, 0.1f + 1.0f * t, 0});
            // The light is no child of the fireball and has to be moved by hand, after the
            // fireball has its new position.
            fireballLight->transform.SetPosition(fireball->transform.Position());
            boltObj->transform.SetPosition({-0.8f - 2.6f * t, 0.3f + 0.95f * t, 0});
            // Five ticks, numbers 9 to 13, follow the burst, so the sparks have spread out a
            // little when the frame is drawn.
            if (i == 9) sparksEmitter->Emit();
            world.Tick(1.0f / 60.0f);
        }
        render->DrawFrame();
    }

    // Works in screen pixels, not world units. Order matters: dark backing first, then the fill,
    // then the thin highlight, then the text on top.
    void DrawHud(Renderer& r) {
        SDL_Renderer* sdl = r.Sdl();
        // Splits a 0xRRGGBB value into its bytes, so 0x4fa3ff becomes 79, 163, 255. Alpha is
        // passed separately and defaults to opaque.
        const auto fill = [&](SDL_Rect rect, Uint32 rgb, Uint8 a = 255) {
            SDL_SetRenderDrawColor(sdl, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, a);
            SDL_RenderFillRect(sdl, &rect);
        };
        fill({0, 0, r.Width(), 10}, 0x14101c, 220);
        fill({2, 2, r.Width() - 4, 6}, 0x2a2440);
        // Integer arithmetic, multiplied before it is divided: 636 * 62 / 100 gives 394 px.
        // Computing 62 / 100 first would give 0.
        fill({2, 2, (r.Width() - 4) * 62 / 100, 6}, 0x4fa3ff);
        fill({2, 2, (r.Width() - 4) * 62 / 100, 2}, 0xa8d8ff);
        fill({10, 18, 124, 14}, 0x14101c, 230);
        fill({12, 20, 120, 10}, 0x3a1c24);
        // The bar uses one pixel a point, 86 of 120, and has to agree with the text drawn over it
        // below.
        fill({12, 20, 86, 10}, 0xd83a3a);
        fill({12, 20, 86, 3}, 0xff8a7a);
        // One style serves the three strings and is changed between them: bold and outline carry
        // through, while the gold colour is set just before the last one.
        TextStyle style;
        style.size = 16;
        style.bold = true;
        style.outline = 1;
        style.align = TextAlign::Center;
        r.Text().Draw(sdl, "04:12", {r.Width() * 0.5f, 14}, style);
        style.size = 12;
        style.align = TextAlign::Left;
        r.Text().Draw(sdl, "86 / 120", {16, 19}, style);
        style.align = TextAlign::Right;
        style.color = Color::Hex(0xffd34d);
        // With right alignment the x given is the right edge of the text, 10 px from the screen's
        // edge.
        r.Text().Draw(sdl, "LV 7   Kills 318", {r.Width() - 10.0f, 16}, style);
    }

    World world;
    TextureAtlas atlas;
    Renderer renderer;
    // Optional because it can be built no earlier than the constructor body, once the looks are
    // registered and the renderer is open.
    std::optional<RenderSystem> render;
    // This and the pointers below refer to objects and a component made through world; the scene
    // does not delete them.
    Entity* hero = nullptr;
    Entity* fireball = nullptr;
    Entity* fireballLight = nullptr;
    Entity* boltObj = nullptr;
    ParticleEmitter* sparksEmitter = nullptr;
    bool ok = false;
};

std::string ShotPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(HB_BINARY_DIR) / "render_shots";
    // Creates missing parents too and leaves an existing folder as it is, so repeated runs
    // overwrite the same pictures.
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(DemoScene, RendersTheNightFightInFewDrawCalls) {
    // The highest setting used here and the lowest must give the same batch counts; they differ in
    // the picture's file name.
    for (int quality : {2, 0}) {
        DemoScene scene(quality);
        ASSERT_TRUE(scene.ok);
        scene.Play();
        const RenderStats& stats = scene.render->Stats();
        EXPECT_EQ(stats.spriteDrawCalls, 2)
            << "sprites and particles share one atlas page, the text a glyph page";
        EXPECT_EQ(stats.particleDrawCalls, 1);
        EXPECT_EQ(stats.groundDrawCalls, 1);
        // One ground call, one for the trails and the two sprite calls checked above make four.
        EXPECT_EQ(stats.worldBatches, 4) << "ground, trails, the atlas page, the glyph page";
        EXPECT_GE(stats.drawCalls, stats.worldBatches + 2) << "the light map and the HUD come on top";
        // The fireball's and the bolt's.
        EXPECT_EQ(stats.trailsDrawn, 2u);
        // The two damage labels count; the HUD strings are drawn straight through the text
        // renderer and do not.
        EXPECT_EQ(stats.textsDrawn, 2u);
        EXPECT_TRUE(stats.lightMapDrawn);
        const std::string path = ShotPath(quality == 2 ? "demo.png" : "demo_low.png");
        ASSERT_TRUE(scene.renderer.SavePng(path));
        // Loading the file again shows that a readable picture reached the disk, at full size in
        // the low quality run as well.
        SDL_Surface* image = IMG_Load(path.c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, 640);
        EXPECT_EQ(image->h, 360);
        SDL_FreeSurface(image);
    }
}

} // namespace
} // namespace engine
