/*
 * Builds the menu scene and connects its widgets to the stored choices. BuildMenu sets up the
 * lasting manager, a map as backdrop, the camera, the light and the HUD, then hands the HUD's
 * references to MenuFlow. MenuFlow's Start attaches the click handlers. Choices travel to the run
 * scene through Preferences: a hero click stores IDChar and recolours the names, and a map click
 * stores SelectMap and loads the run.
 */
#include "content/scenes/MenuScene.h"

#include <string>

#include "content/maps/MapBuilder.h"
#include "content/maps/MapDef.h"
#include "content/ui/MenuHud.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light2D.h"
#include "engine/storage/Preferences.h"
#include "game/meta/MainMenu.h"
#include "game/meta/SaveManager.h"

namespace content {

using namespace engine;

namespace {

// Must equal the build index under which the run scene is registered.
constexpr int kRunScene = 1;
constexpr Color kChosenHero = Color::Hex(0xf2b33d);
constexpr Color kOtherHero = Color::White();

// Until the full menus arrive: the hero choice, the map choice and the exit, on the stored keys the
// run reads.
class MenuFlow : public Behaviour<MenuFlow> {
public:
    MenuRefs refs;

    void Start() override {
        // Each handler captures id by value, so it keeps its own hero index after the loop ends.
        // The index is also the value stored under IDChar, so the order of refs.heroes matters.
        for (int id = 0; id < static_cast<int>(refs.heroes.size()); ++id) {
            if (auto* b = refs.heroes[id].button.Get()) b->onClick = [this, id] { ChooseHero(id); };
            if (auto* buy = refs.heroes[id].buy.Get()) buy->onClick = [this, id] { ChooseHero(id); };
        }
        Show();
        auto open = [this](bool on) {
            if (refs.mapPanel) refs.mapPanel->SetActive(on);
        };
        if (refs.playButton) refs.playButton->onClick = [open] { open(true); };
        if (refs.mapCloseButton) refs.mapCloseButton->onClick = [open] { open(false); };
        if (refs.dungeonButton) refs.dungeonButton->onClick = [this] { ChooseMap(1); };
        if (refs.jungleButton) refs.jungleButton->onClick = [this] { ChooseMap(2); };
        if (refs.quitButton) refs.quitButton->onClick = [this] { world().RequestQuit(); };
        for (auto* pair : {&refs.powerUpsButton, &refs.settingsButton}) (void)pair;
        if (refs.goldText)
            if (auto* prefs = world().Service<Preferences>()) refs.goldText->text = std::to_string(prefs->GetInt("Gold"));
    }

private:
    void ChooseHero(int id) {
        if (auto* prefs = world().Service<Preferences>()) prefs->SetInt("IDChar", id);
        Show();
    }
    void ChooseMap(int map) {
        // Stored before the load is requested, so the run scene can find the new choice.
        if (auto* prefs = world().Service<Preferences>()) prefs->SetInt("SelectMap", map);
        world().LoadScene(kRunScene);
    }
    void Show() {
        auto* prefs = world().Service<Preferences>();
        // Without a preferences service the first hero is highlighted, and clicks do not change
        // that.
        int chosen = prefs ? prefs->GetInt("IDChar") : 0;
        for (int id = 0; id < static_cast<int>(refs.heroes.size()); ++id)
            if (auto* name = refs.heroes[id].name.Get()) name->color = id == chosen ? kChosenHero : kOtherHero;
    }
};

void BuildMenu(World& world) {
    GameObject* manager = world.Find("MenuManager");
    // The manager outlives scene loads, so coming back to the menu finds the existing one;
    // creating it unconditionally would add another on each visit.
    if (!manager) {
        manager = world.CreateObject("MenuManager");
        world.DontDestroyOnLoad(manager);
        manager->AddComponent<game::MainMenu>()->save = manager->AddComponent<game::SaveManager>();
    }
    MapBuild backdrop = BuildMap(world, JungleMap());
    backdrop.root->SetActive(true);
    world.CreateObject("Main Camera")->AddComponent<CameraFollow>()->orthographicSize = 9;
    GameObject* system = world.CreateObject("System");
    auto* light = world.CreateObject("Light 2D", system)->AddComponent<Light2D>();
    light->lightType = Light2DType::Global;
    light->color = JungleMap().ambient;
    // The references are assigned only after AddComponent has returned, which is why MenuFlow does
    // its wiring in Start; at construction refs is still empty.
    world.CreateObject("MenuFlow")->AddComponent<MenuFlow>()->refs = BuildMenuHud(world);
}

} // namespace

void RegisterMenuScene(World& world) { world.RegisterScene(0, "Menu", BuildMenu); }

} // namespace content
