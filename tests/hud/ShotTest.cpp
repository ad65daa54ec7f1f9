// Screenshots of the maps with the run HUD, the panels and the menu, for looking at after changing
// the layout or the art. Written only with HB_WRITE_SHOTS=1, to docs/shots (or $HB_SHOT_DIR).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#if __has_include("content/art/Art.h")
#include "content/art/Art.h"
// Set only when the art header exists, so the file also builds without it; the constructor then
// skips registering the art.
#define HB_HAVE_ART 1
#endif
#include "content/hud/RunHud.h"
#include "content/maps/MapBuilder.h"
#include "content/meta/MenuHud.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/UiSystem.h"
#include "support/Shots.h"

namespace {

using engine::Entity;
using engine::Vec2;

// Holds a whole small game for one picture: world, input, UI, atlas and an offscreen renderer,
// wired together in the constructor. A test fills it with Stage, adds a HUD or menu to the same
// world, sets the texts, and calls Save, which ticks the world, draws one frame and writes the
// PNG. Actor and Stage look sprites up in the atlas, so the art is registered first. The UI is
// drawn through a hook of the render system, on top of the same frame as the map.
class Shot {
  public:
    engine::World world;
    engine::Input input;
    // Takes the address of input, which is declared above it and so is already constructed.
    engine::UiSystem ui{&input};
    engine::TextureAtlas atlas;
    engine::Renderer renderer;
    // Optional because it is built only in the constructor body, once the renderer has been opened
    // and the atlas filled.
    std::optional<engine::RenderSystem> render;
    bool ok = false;

    Shot() {
#ifdef HB_HAVE_ART
        content::RegisterArt(atlas);
#endif
        engine::RendererConfig config;
        config.offscreen = true;
        config.width = 1280;
        config.height = 720;
        // The result is kept instead of raised, since a constructor cannot use ASSERT; the test
        // checks it.
        ok = renderer.Open(config);
        world.SetService(&input);
        world.SetService(&atlas);
        ui.Attach(world);
        // Same size as the offscreen picture, so the UI is laid out for exactly the pixels that
        // are saved.
        ui.SetScreenSize({1280, 720});
        render.emplace(&renderer, atlas);
        // Drawing is left to the DrawFrame call in Save, so the ticks before it cost no rendering.
        render->autoRender = false;
        render->Attach(world);
        // The hook keeps this, so a Shot has to stay where it was built for as long as render
        // lives.
        render->SetUiHook([this](engine::Renderer& r, const engine::Camera2D&) { ui.Draw(r); });
    }
    ~Shot() {
        // Objects go first, while the atlas, UI and renderer they were used with still exist. The
        // world is the first member and therefore destroyed last, which would be too late for
        // that.
        world.DestroyAllObjects();
        render.reset();
    }

    // The look doubles as the object's name. Passing null for shadow leaves the shadow out, as the
    // pickups do.
    Entity* Actor(const char* look, Vec2 pos, bool flip = false, const char* shadow = "shadow") {
        Entity* go = world.CreateObject(look);
        go->transform.SetPosition({pos.x, pos.y, 0});
        auto* sr = go->Add<engine::SpriteRenderer>();
        sr->look = atlas.Find(look);
        sr->flipX = flip;
        // Things lower on the map get a higher order and so overlap those behind them: y = 2 gives
        // -20 and y = -4 gives 40.
        sr->sortingOrder = static_cast<int>(-pos.y * 10);
        if (shadow) {
            auto* s = world.CreateObject("Shadow", go)->Add<engine::SpriteRenderer>();
            s->look = atlas.Find(shadow);
            // Keeps shadows under the actors wherever they stand; an actor would have to be at y =
            // 2000 to reach this order.
            s->sortingOrder = -20000;
            s->transform().SetLocalPosition({0, -0.45f, 0});
        }
        return go;
    }

    // The map around a hero with a few enemies and pickups, seen as in keyboard play.
    void Stage(const content::MapDef& def, Vec2 hero, float orthoSize, bool actors = true) {
        content::MapBuild map = content::BuildMap(world, def);
        map.root->Activate(true);
        auto* light = world.CreateObject("Light 2D", world.CreateObject("System"))->Add<engine::Light2D>();
        light->lightType = engine::Light2DType::Global;
        light->color = def.ambient;
        Entity* h = Actor("hero_warrior", hero, true);
        auto* glow = h->Add<engine::Light2D>();
        glow->radius = 7;
        glow->color = {1.0f, 0.9f, 0.75f};
        auto* cam = world.CreateObject("Main Camera")->Add<engine::CameraFollow>();
        cam->target = h;
        cam->orthographicSize = orthoSize;
        // The hero object stays even in an empty scene, because the camera follows it and it
        // carries the glow. Only its sprite is switched off.
        if (!actors) {
            h->Get<engine::SpriteRenderer>()->SetEnabled(false);
            return;
        }
        const bool dungeon = def.style == content::MapStyle::Dungeon;
        // Offsets from the hero, not map positions. With the hero at (-52, 34) the first mob
        // stands at (-47, 36). Looks that depend on the style are picked here, and mobs on the
        // hero's left are flipped.
        const struct {
            const char* look;
            Vec2 at;
        } mobs[] = {{dungeon ? "mob_skeleton" : "mob_goblin", {5, 2}},
                    {dungeon ? "mob_bat" : "mob_wolf", {-6, 3}},
                    {dungeon ? "mob_ghost" : "mob_mushroom", {4, -4}},
                    {"mob_slime", {-3, -5}},
                    {dungeon ? "mob_skeleton" : "mob_goblin", {7, -1}},
                    {dungeon ? "mob_zombie" : "mob_spider", {-8, -2}}};
        for (const auto& m : mobs)
            Actor(m.look, hero + m.at, m.at.x < 0);
        for (Vec2 g : {Vec2{2, 1.5f}, Vec2{-2.5f, -1}, Vec2{1, -2.5f}, Vec2{-4, 1.8f}})
            Actor("gem_blue", hero + g, false, nullptr);
        Actor("coin", hero + Vec2{3, -1.5f}, false, nullptr);
    }

    // Puts mid-run values straight into the widgets, as no run components exist here to do it. The
    // boss parts start hidden and have to be activated. The refs may come from a temporary, since
    // the widgets themselves live in the world.
    void Fill(const content::RunHudRefs& hud) {
        hud.levelText->text = "LV 7";
        hud.clockText->text = "04:12";
        hud.killsText->text = "318";
        hud.goldText->text = "1250";
        hud.expSlider->value = 0.62f;
        for (const auto& part : hud.bossChill)
            part->Activate(true);
        hud.bossName->text = "Bone Tyrant";
        hud.bossHealth->text = "2150";
        hud.bossSlider->value = 0.68f;
    }

    void Frame() {
        input.BeginFrame();
        // A fixed step instead of real time keeps the pictures independent of the machine's speed.
        world.Tick(1.0f / 60.0f);
        input.EndFrame();
    }

    // Two ticks come before the draw, so that panels and texts changed just before the call are
    // laid out in the picture.
    void Save(const std::string& name) {
        Frame();
        Frame();
        render->DrawFrame();
        EXPECT_TRUE(renderer.SavePng(test_support::ShotPath(name))) << name;
    }
};

TEST(Shots, MapsHudPanelsAndMenu) {
    if (!test_support::ShotsWanted()) GTEST_SKIP() << "set HB_WRITE_SHOTS=1 to write the screenshots";
    {
        Shot s;
        ASSERT_TRUE(s.ok);
        s.Stage(content::DungeonMap(), {0, 0}, 12);
        content::RunHudOptions options;
        // Touch play shows the joystick, so this picture covers it; the jungle one below covers
        // the debug panel instead.
        options.touch = true;
        s.Fill(content::BuildRunHud(s.world, options));
        s.Save("hud_dungeon.png");
    }
    {
        Shot s;
        s.Stage(content::JungleMap(), {-52, 34}, 12);
        content::RunHudOptions options;
        options.debug = true;
        s.Fill(content::BuildRunHud(s.world, options));
        s.Save("hud_jungle.png");
    }
    {
        Shot s;
        s.Stage(content::DungeonMap(), {-46, 24}, 12);
        // The refs are kept this time because three pictures come from one world, with panels
        // opened and closed in between.
        content::RunHudRefs hud = content::BuildRunHud(s.world);
        s.Fill(hud);
        hud.pause.root->Activate(true);
        hud.stats.root->Activate(true);
        hud.settings.root->Activate(true);
        s.Save("pause.png");
        // Everything opened for the last picture is closed first, otherwise the pause window and
        // its dim would show behind the loss panel.
        hud.pause.root->Activate(false);
        hud.stats.root->Activate(false);
        hud.settings.root->Activate(false);
        hud.lose.root->Activate(true);
        hud.loseContinues->text = "Continues left: 3";
        s.Save("lose.png");
        hud.lose.root->Activate(false);
        hud.complete.root->Activate(true);
        hud.completeTime->text = "Time: 21:7";
        s.Save("complete.png");
    }
    for (const content::MapDef* def : {&content::DungeonMap(), &content::JungleMap()}) {
        Shot s;
        // An orthographic size of 46 against 12 above takes in far more of the map, and the actors
        // are left out so the layout can be seen.
        s.Stage(*def, {0, 0}, 46, false);
        s.Save(def->style == content::MapStyle::Dungeon ? "map_dungeon.png" : "map_jungle.png");
    }
    {
        Shot s;
        s.Stage(content::JungleMap(), {20, -6}, 9, false);
        content::MenuRefs menu = content::BuildMenuHud(s.world);
        menu.goldText->text = "3480";
        menu.killsText->text = "Kills: 1204";
        menu.timeText->text = "Time: 21:7";
        s.Save("menu.png");
        menu.mapPanel->Activate(true);
        s.Save("menu_maps.png");
    }
}

} // namespace
