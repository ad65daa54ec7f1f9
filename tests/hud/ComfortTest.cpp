// The feel and comfort settings on the real run scene, headless: leaving the window pauses and
// silences the run, heavy hits shake the screen, flashes soften, the volumes and the HUD size follow
// the run's settings panel; each with its switch both ways. Lightning softens with the flashes.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "engine/audio/AudioSystem.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "game/hero/Warrior.h"
#include "game/hud/GUI_Manager.h"
#include "game/hud/ScreenShake.h"
#include "game/meta/Comfort.h"
#include "game/run/GameManager.h"
#include "support/RealRun.h"

namespace {

// Each test boots a real run, changes a setting on the Comfort service or through the pause
// screen's own controls, steps frames, and reads the effect where it lands: the pause plate, the
// audio channels, the camera offset, sprite and light values, the HUD canvas. The switches are
// checked in a loop that boots again for each pass, and the helpers look objects up anew on each
// call instead of keeping pointers across boots. Window events are built by hand and handed to
// Frame, so no real window has to lose focus.
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class ComfortRun : public test_support::RealRun {
  protected:
    game::Comfort& C() { return *W().Service<game::Comfort>(); }
    game::Warrior* Hero() { return W().FindByTag("Player")->Get<game::Warrior>(); }
    engine::AudioSystem& Audio() { return *W().Service<engine::AudioSystem>(); }
    game::GUI_Manager* Gui() { return game::GameManager::gm->Get<game::GUI_Manager>(); }
    // Both damage flags are cleared first, so two hits in a row start from the same state whatever
    // the earlier one left behind. The frame afterwards lets a caller read the shake and the flash
    // as soon as this returns.
    void Hit(int damage) {
        Hero()->isTakedamage = Hero()->canTakedamage = false;
        Hero()->TakeDamage(damage);
        Frame();
    }
    // The first object of that name holding a T, anywhere in the scene.
    template <class T> T* Named(const std::string& name) {
        // Candidates are gathered root by root and the name is compared afterwards, so with
        // duplicate names the first in root order wins. Null means that no T sits on an object of
        // that name.
        std::vector<T*> found;
        for (engine::Entity* root : W().Roots())
            root->FindAllInChildren(found, true);
        for (T* t : found)
            if (t->entity().name == name) return t;
        return nullptr;
    }
    // The row is found through the UiImage on it, so a row without that image counts as absent and
    // gives null.
    engine::Entity* Row(const std::string& name) {
        auto* plate = Named<engine::UiImage>(name);
        return plate ? &plate->entity() : nullptr;
    }
};

TEST_F(ComfortRun, LeavingTheWindowPausesAndSilencesUntilThePlayerResumes) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        content::BootOptions boot = test_support::DebugRun(2);
        boot.debug = false; // a debug run lets no pause hold
        Boot(boot);
        C().pauseOnFocusLoss = on;
        Frame();
        Frame({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
        EXPECT_EQ(Gui()->Pause->IsSelfActive(), on);
        EXPECT_EQ(Audio().IsMuted(engine::AudioChannel::Music), on);
        EXPECT_EQ(Audio().IsMuted(engine::AudioChannel::Effects), on);
        // Sound and pause part ways here: regaining focus unmutes the music, while the pause plate
        // and the zero time scale stay until Continue is called.
        Frame({Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
        EXPECT_FALSE(Audio().IsMuted(engine::AudioChannel::Music)) << "the sound comes back with the focus";
        EXPECT_EQ(Gui()->Pause->IsSelfActive(), on) << "the run waits for the player";
        EXPECT_EQ(W().time().timeScale == 0, on);
        // With the switch off the run was never paused, so there is nothing to continue.
        if (on) {
            Gui()->Continue();
            EXPECT_GT(W().time().timeScale, 0.0f);
        }
    }
}

TEST_F(ComfortRun, HeavyHitsShakeAndFlashesSoftenOnlyWhenAsked) {
    struct Case {
        bool shake, reduce;
    };
    // The two cases are opposites, so two boots show both switches on and off, and each pass
    // proves one effect present while the other is absent.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "shake " << c.shake << " reduce " << c.reduce);
        Boot(test_support::DebugRun(2));
        C().screenShake = c.shake;
        C().reduceFlashing = c.reduce;
        Frame();
        game::ScreenShake* shake = game::ScreenShake::instance.Get();
        ASSERT_NE(shake, nullptr);
        // One point of damage must leave the strength at exactly zero even with the shake switched
        // on.
        Hit(1);
        EXPECT_EQ(shake->Strength(), 0.0f) << "a light hit";
        // Three tenths of the hero's maximum counts as heavy: a maximum of 100 would give 30. The
        // cast drops any fraction.
        Hit(static_cast<int>(Hero()->maxHealth * 0.3f));
        EXPECT_EQ(shake->Strength() > 0, c.shake);
        const engine::Color flash = Hero()->spriteRenderer->color;
        EXPECT_EQ(flash == engine::Color::Red(), !c.reduce);
        // With softening off the bound is -1, which any green value passes, so this line only
        // tests the softened colour.
        EXPECT_GT(flash.g, c.reduce ? 0.4f : -1.0f) << "softened towards white";
        // The strength is read straight after the hit, but the camera offset is read one frame
        // later.
        Frame();
        const auto* cam = engine::CameraFollow::Main(W());
        EXPECT_EQ(cam->offset.x != 0 || cam->offset.y != 0, c.shake);
        // A lightning strike's light and picture, at full or softened.
        engine::Entity* tpl = W().FindTemplate("SkillThunder");
        ASSERT_NE(tpl, nullptr);
        // The strike comes from the pool and is compared with its own template, so the test needs
        // no fixed intensity and still holds if the template is retuned.
        engine::Entity* strike =
            W().pool().Take(tpl, Hero()->transform().Position(), engine::Quat::Identity());
        EXPECT_EQ(strike->Get<engine::Light2D>()->intensity < tpl->Get<engine::Light2D>()->intensity,
                  c.reduce);
        ASSERT_NE(strike->FindInChildren<engine::SpriteRenderer>(true), nullptr);
        EXPECT_EQ(strike->FindInChildren<engine::SpriteRenderer>(true)->color.a < 1.0f, c.reduce);
        // Sixty frames must be enough for the shake to end at exactly zero and for the camera's
        // sideways offset to return to zero.
        for (int i = 0; i < 60; ++i)
            Frame();
        EXPECT_EQ(shake->Strength(), 0.0f) << "it fades";
        EXPECT_FLOAT_EQ(cam->offset.x, 0);
    }
}

TEST_F(ComfortRun, VolumesAndTheHudSizeFollowTheRunsSettings) {
    Boot(test_support::DebugRun(2), test_support::RunSetup().Picture());
    Gui()->ActivePauseMenu();
    Gui()->ActiveSetting();
    Frame();
    engine::Entity* musicRow = Row("Row_Music volume");
    ASSERT_NE(musicRow, nullptr);
    engine::UiButton* down = nullptr;
    engine::UiSlider* bar = nullptr;
    // Only direct children are searched, by object name, so renaming or nesting these controls
    // leaves the pointers null and stops the test at the asserts below.
    for (engine::Transform* child : musicRow->transform.Children()) {
        if (child->entity().name == "VolumeDown") down = child->entity().Get<engine::UiButton>();
        if (child->entity().name == "Volume") bar = child->entity().Get<engine::UiSlider>();
    }
    ASSERT_NE(down, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(bar->Get<engine::RectTransform>()->ScreenRect().w, 120) << "a bar long enough to read";
    // Two clicks that bring a full 1.0 down to 0.8 are steps of 0.1 each. The tolerance allows for
    // float rounding.
    down->Click();
    down->Click();
    Frame();
    EXPECT_NEAR(C().musicVolume, 0.8f, 1e-4f);
    EXPECT_NEAR(Audio().Level(engine::AudioChannel::Music), 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(Audio().Level(engine::AudioChannel::Effects), 1.0f) << "one channel a control";

    engine::Entity* scaleRow = Row("Row_HUD size");
    ASSERT_NE(scaleRow, nullptr);
    auto* scale = scaleRow->FindInChildren<engine::UiDropdown>();
    ASSERT_NE(scale, nullptr);
    // Option 2 of the dropdown must arrive as 1.5 both in the setting and in the canvas's
    // userScale.
    scale->SetValue(2);
    Frame();
    EXPECT_FLOAT_EQ(C().uiScale, 1.5f);
    const engine::Canvas* hud = Named<engine::Canvas>("HudCanvas");
    ASSERT_NE(hud, nullptr);
    EXPECT_FLOAT_EQ(hud->userScale, 1.5f);
    Gui()->ActiveSetting();
    Gui()->Continue();
    // The frames run after Continue, so the picture is taken well after the menus were left.
    for (int i = 0; i < 90; ++i)
        Frame();
    test_support::WriteShot(*platform, "hud_scale_150.png");
}

} // namespace
