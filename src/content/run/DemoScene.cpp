/*
 * Builds a showcase scene: a tiled ground, a camera, a grid of sprites taken from the art
 * families, and a small canvas with a title, a moving slider and a start button. BuildDemoScene
 * fetches the atlas once and hands it to PlaceLooks, while BuildUi works without it. After
 * building, SliderSweep animates the slider every frame and the button leads on to scene 1.
 */
#include "content/run/DemoScene.h"

#include <cmath>
#include <string>

#include "content/art/Art.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace content {
namespace {

using namespace engine;

struct DemoDef {
    float spacing = 2.2f; // world units between looks
    int columns = 12;
    float cameraSize = 9.0f;   // orthographic half height
    float sliderPeriod = 4.0f; // seconds for the slider to sweep and back
};
constexpr DemoDef kDemo;

// Tells a look's plain form from its numbered, attack and open variants: "jungle_grass_1" is
// rejected, "jungle_grass" passes. The suffix must be shorter than the name, so a look called just
// "_0" would pass.
bool IsBaseLook(const std::string& name) {
    auto ends = [&](const char* s) {
        size_t n = std::char_traits<char>::length(s);
        return name.size() > n && name.compare(name.size() - n, n, s) == 0;
    };
    return !ends("_0") && !ends("_1") && !ends("_2") && !ends("_3") && !ends("_atk") && !ends("_open");
}

// Sweeps the slider so the screen shows the gradient fill moving.
class SliderSweep : public Behaviour<SliderSweep> {
  public:
    Ref<UiSlider> slider;
    void Update() override {
        if (!slider) return;
        // A triangle wave over the period: 3 s into a 4 s sweep gives t = 0.75, then 2 - 1.5 =
        // 0.5, so the slider stands at half its maximum on the way back.
        double t = std::fmod(world().time().time, kDemo.sliderPeriod) / kDemo.sliderPeriod;
        slider->SetValue(static_cast<float>(t < 0.5 ? t * 2 : 2 - t * 2) * slider->maxValue);
    }
};

void PlaceLooks(World& world, TextureAtlas& atlas) {
    int index = 0;
    for (const ArtFamily& family : ArtByFamily()) {
        if (family.name == "maps" || family.name == "ui") continue;
        for (const std::string& name : family.looks) {
            if (!IsBaseLook(name)) continue;
            Entity* go = world.CreateObject(name);
            int col = index % kDemo.columns, row = index / kDemo.columns;
            // Columns are centred on x = 0, running from -12.1 to 12.1, and rows go down from 4.5.
            // The index advances for placed looks alone, so skipped variants leave no gaps; look
            // 12 starts the second row at y = 2.3.
            go->transform.SetPosition(
                {(col - (kDemo.columns - 1) * 0.5f) * kDemo.spacing, 4.5f - row * kDemo.spacing, 0});
            go->Add<SpriteRenderer>()->look = atlas.Find(name);
            ++index;
        }
    }
}

void BuildUi(World& world) {
    Entity* canvasGo = world.CreateObject("DemoCanvas");
    canvasGo->Add<Canvas>();
    auto add = [&](const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
        Entity* go = world.CreateObject(name, canvasGo);
        go->Add<RectTransform>()->Place(anchor, pos, size);
        return go;
    };
    auto* title = add("Title", {0.5f, 1}, {0, -50}, {800, 70})->Add<UiText>();
    title->text = "HORDEBREAK";
    title->fontSize = 54;
    title->bold = true;
    title->color = Color::Hex(0xf2b33d);
    auto* slider = add("Slider", {0.5f, 0}, {0, 110}, {420, 22})->Add<UiSlider>();
    slider->maxValue = 100;
    Gradient g;
    g.colorKeys = {{Color::Hex(0xd8433b), 0}, {Color::Hex(0xf2b33d), 0.5f}, {Color::Hex(0x5fc354), 1}};
    slider->fillGradient = g;
    canvasGo->Add<SliderSweep>()->slider = slider;
    auto* button = add("Start", {0.5f, 0}, {0, 50}, {260, 56})->Add<UiButton>();
    button->label = "Start";
    button->onClick = [&world] {
        // Scene 1 is loaded only when a second scene has been registered; otherwise the click does
        // nothing.
        if (world.SceneCount() > 1) world.LoadScene(1);
    };
}

} // namespace

void BuildDemoScene(World& world) {
    TextureAtlas* atlas = world.Service<TextureAtlas>();
    // The ground needs both services, the sprites just the atlas; camera and UI are built even
    // without either.
    if (RenderSystem* render = world.Service<RenderSystem>(); render && atlas) {
        TiledGroundDef ground;
        ground.tile = atlas->Find("jungle_grass_0");
        ground.variants = {atlas->Find("jungle_grass_1"), atlas->Find("jungle_grass_2"),
                           atlas->Find("jungle_grass_3")};
        render->SetGround(ground);
    }
    Entity* cam = world.CreateObject("Main Camera");
    cam->Add<CameraFollow>()->orthographicSize = kDemo.cameraSize;
    if (atlas) PlaceLooks(world, *atlas);
    BuildUi(world);
}

} // namespace content
