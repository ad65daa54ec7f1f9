// A pad alone, through SDL's virtual joystick and SDL's own event queue: the mapping file in the data
// directory is loaded before the controller subsystem starts, then the pad drives the menu, hero and
// map choice, a run, a level-up card, pause and a side panel, a loss and its continue, the results
// and the way back; the hero's hits shake the pad.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/Boot.h"
#include "engine/core/World.h"
#include "engine/input/GamepadSubsystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"
#include "game/hero/Warrior.h"
#include "game/hud/GUI_Manager.h"
#include "game/progression/LevelSystem.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/run/GameManager.h"
#include "support/RealRun.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFilePad = "03000000a1b20000c3d4000011010000";

int g_rumbles = 0;
int CountRumble(void*, Uint16 low, Uint16 high) {
    if (low > 0 || high > 0) ++g_rumbles;
    return 0;
}

class PadFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hb-padflow-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The player's own mapping for a pad of theirs, in the data directory. (SDL maps a virtual pad
        // itself, so the file's line is for another pad, looked up by its id.)
        std::ofstream(dir / engine::kGamepadMappingsFile)
            << kFilePad
            << ",Hordebreak test pad,a:b0,b:b1,x:b2,y:b3,start:b6,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,"
            << "dpright:h0.2,leftx:a0,lefty:a1,platform:Linux,\n";
    }
    int Attach() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        desc.Rumble = CountRumble;
        device = SDL_JoystickAttachVirtualEx(&desc);
        return device;
    }
    void TearDown() override {
        platform.reset();
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        engine::StopGamepads();
        fs::remove_all(dir);
    }
    void Boot() {
        // A picture-capable boot starts at the menu.
        platform = test_support::BootRun({}, dir, test_support::RunSetup().Seed(13).Picture());
        ASSERT_TRUE(platform);
        Frames(2);
    }
    engine::World& W() { return platform->world(); }
    // A frame as the windowed loop runs it: SDL's queue, polled, feeds the input.
    void Frames(int n) {
        engine::Input& in = platform->input();
        for (int i = 0; i < n; ++i) {
            in.BeginFrame();
            SDL_Event e;
            while (SDL_PollEvent(&e))
                in.HandleEvent(e);
            W().Tick(1.0f / 60.0f);
            in.EndFrame();
        }
    }
    void Press(SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(joystick, b, 1);
        Frames(1);
        SDL_JoystickSetVirtualButton(joystick, b, 0);
        Frames(1);
    }
    std::string FocusedName() {
        engine::UiSelectable* f = W().Service<engine::UiSystem>()->Focused();
        return f ? f->entity().name : "";
    }
    /// Presses `b` until the focus is on `name` (at most 12 presses).
    bool FocusTo(SDL_GameControllerButton b, const std::string& name) {
        for (int i = 0; i < 12 && FocusedName() != name; ++i)
            Press(b);
        return FocusedName() == name;
    }
    game::Warrior* Hero() {
        engine::Entity* go = W().FindByTag("Player");
        return go ? go->Get<game::Warrior>() : nullptr;
    }
    float TimeScale() { return W().time().timeScale; }
    void Shot(const char* name) { test_support::WriteShot(*platform, name); }
    void Die() {
        Hero()->isTakedamage = Hero()->canTakedamage = false; // past any grace time
        Hero()->curHealth = 1;
        Hero()->TakeDamage(5000);
        Frames(2);
        ASSERT_EQ(TimeScale(), 0.0f);
    }

    fs::path dir;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
    std::unique_ptr<engine::Platform> platform;
};

TEST_F(PadFlow, PadAloneFromTheMenuThroughARunToTheResultsAndBack) {
    ASSERT_TRUE(engine::StartGamepads(dir / engine::kGamepadMappingsFile));
    ASSERT_GE(Attach(), 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    ASSERT_TRUE(SDL_IsGameController(device));
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(kFilePad));
    ASSERT_NE(mapping, nullptr) << "the file was read as the subsystem started";
    EXPECT_NE(std::string(mapping).find("Hordebreak test pad"), std::string::npos);
    SDL_free(mapping);
    Boot();
    ASSERT_EQ(platform->input().Gamepads().Count(), 1) << "the pad was opened from the queue";

    ASSERT_TRUE(FocusTo(SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Play"));
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(FocusedName(), "Hero_Warrior");
    ASSERT_TRUE(FocusTo(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Hero_Archer"));
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(FocusedName(), "Dungeon");
    Press(SDL_CONTROLLER_BUTTON_A);
    Frames(2);
    ASSERT_EQ(W().ActiveSceneIndex(), 1);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_TRUE(Hero()->isArcher);
    EXPECT_EQ(platform->prefs().GetInt("SelectMap"), 1);

    // The stick walks the hero.
    const engine::Vec3 start = Hero()->transform().Position();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frames(60);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Frames(1);
    EXPECT_GT(Hero()->transform().Position().x, start.x + 1);

    // A level-up: A takes a card and the run goes on.
    game::LevelSystem* levels = W().FindByTag("Player")->Get<game::LevelSystem>();
    ASSERT_NE(levels, nullptr);
    const int level = levels->level;
    levels->TakeExp(100000);
    for (int i = 0; i < 30 && !levels->IsChoosing(); ++i)
        Frames(1);
    ASSERT_TRUE(levels->IsChoosing());
    Frames(2);
    Shot("pad_levelup.png");
    Press(SDL_CONTROLLER_BUTTON_A);
    Frames(2);
    EXPECT_FALSE(levels->IsChoosing() && levels->level == level + 1) << "a card was taken";
    for (int i = 0; i < 40 && levels->IsChoosing(); ++i)
        Press(SDL_CONTROLLER_BUTTON_A); // the rest of the bar
    ASSERT_FALSE(levels->IsChoosing());
    EXPECT_GT(levels->level, level);
    EXPECT_GT(TimeScale(), 0.0f);

    // Pause with B, a side panel with A, back with B.
    Press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_EQ(TimeScale(), 0.0f);
    const game::GUI_Manager* gui = game::GameManager::gm->Get<game::GUI_Manager>();
    ASSERT_TRUE(gui && gui->Pause->IsSelfActive());
    ASSERT_TRUE(FocusTo(SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Stats"));
    Press(SDL_CONTROLLER_BUTTON_A);
    Shot("pad_pause.png");
    EXPECT_TRUE(gui->StatsTable->IsSelfActive());
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(gui->StatsTable->IsSelfActive()) << "a second press closes it";
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_GT(TimeScale(), 0.0f) << "B resumes";

    // A hit shakes the pad.
    const int before = g_rumbles;
    Hero()->isTakedamage = Hero()->canTakedamage = false;
    Hero()->TakeDamage(1);
    Frames(2);
    EXPECT_GT(g_rumbles, before);

    // A loss: continue with the pad, then lose again and leave for the results.
    Die();
    ASSERT_TRUE(FocusTo(SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Continue"));
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_GT(TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Hero()->curHealth, Hero()->maxHealth);
    Frames(200);
    Die();
    ASSERT_TRUE(FocusTo(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Exit"));
    Press(SDL_CONTROLLER_BUTTON_A);
    const game::Stat_Skill_Manager* stats = game::Stat_Skill_Manager::stats.Get();
    ASSERT_TRUE(stats && stats->resultTable && stats->resultTable->IsActiveInTree());
    ASSERT_TRUE(FocusTo(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "MainMenu"));
    Press(SDL_CONTROLLER_BUTTON_A);
    Frames(3);
    EXPECT_EQ(W().ActiveSceneIndex(), 0);
}

} // namespace
