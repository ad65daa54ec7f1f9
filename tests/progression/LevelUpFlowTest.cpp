// The level-up flow in the real run scene, headless: cards chosen by mouse, touch and keyboard
// through the UI, the reroll button, the built-in player's choices over many levels, and a
// screenshot of the menu (written with HB_WRITE_SHOTS=1 to docs/shots, or $HB_SHOT_DIR).
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/maps/MapManager.h"
#include "game/progression/LevelSkillManager.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"
#include "game/spawning/SpawnDirector.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;
using engine::Vec2;

// Boots the complete run for each test and drives it frame by frame; the helpers reach the level
// system through the world, not through kept pointers.
class LevelUpFlow : public test_support::RealRun {
  protected:
    // The seed is fixed, so the cards drawn are repeatable. The reroll preference is written in
    // the BeforeStart hook because the run reads it while it starts.
    void Start(content::BootOptions boot, int rerolls = 0, const std::string& shot = {}) {
        // Boot options without a map fall back to map 2; a test that needs the dungeon has to ask
        // for map 1.
        if (!boot.map) boot.map = 2;
        Boot(boot, test_support::RunSetup().Seed(11).Screenshot(shot).BeforeStart(
                       [rerolls](engine::Platform& p) { p.prefs().SetInt("PW_Reroll", rerolls); }));
    }
    // Looked up anew on each call, since a test may start more than one run and an old pointer
    // would belong to the previous world. Null when there is no hero.
    game::LevelSystem* Levels() {
        Entity* hero = platform->world().FindByTag("Player");
        return hero ? hero->Get<game::LevelSystem>() : nullptr;
    }
    /// Fills the bar and waits for the menu.
    void LevelUpNow() {
        game::LevelSystem* l = Levels();
        // Adds just what the bar lacks, then gives the periodic check up to 30 frames to open the
        // menu.
        l->TakeExp(l->targetExp - l->curExp);
        for (int i = 0; i < 30 && !l->IsChoosing(); ++i)
            Frame();
        // A failed ASSERT leaves only this helper; the calling test goes on, so its own checks
        // still run.
        ASSERT_TRUE(l->IsChoosing());
        Frame(); // laid out
    }
    static int Level(const Entity* card) { return card->Get<game::LevelSkillManager>()->_lv; }
};

// Wide, 4:3 and a phone held upright: the row shrinks rather than run off the sides.
TEST_F(LevelUpFlow, ThreeCardsStandSideBySideInsideTheScreen) {
    Start({});
    LevelUpNow();
    const auto offered = Levels()->OfferedCards();
    ASSERT_EQ(offered.size(), 3u);
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1920, 1080}, Vec2{720, 1280}}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        // The new size reaches the layout with the next frame, so the rectangles may be read only
        // after it.
        platform->input().SetWindowSize(int(screen.x), int(screen.y));
        Frame();
        // Starts below zero so that a first card at x = 0 passes the strict comparison. The loop
        // relies on OfferedCards() listing the cards from left to right.
        float lastRight = -1;
        for (Entity* card : offered) {
            const engine::RectF r = card->Get<engine::RectTransform>()->ScreenRect();
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, screen.x);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.y + r.h, screen.y);
            EXPECT_GT(r.x, lastRight) << "cards must not overlap";
            // In the narrowest window, 720 wide, three cards of 200 take 600 and leave 120 for
            // gaps and margins.
            EXPECT_GE(r.w, 200) << "still large enough to read";
            lastRight = r.x + r.w;
        }
    }
}

enum class Device { Mouse, Touch, Keyboard, Gamepad };

class ChooseBy : public LevelUpFlow, public ::testing::WithParamInterface<Device> {};

TEST_P(ChooseBy, TheChosenCardTakesEffectAndTheRunResumes) {
    Start({});
    LevelUpNow();
    const auto offered = Levels()->OfferedCards();
    ASSERT_GE(offered.size(), 2u);
    Entity* chosen = nullptr;
    switch (GetParam()) {
    case Device::Mouse: {
        chosen = offered[1];
        // The position is worked out while the menu is open, before the press that hides the card.
        const Vec2 at = Centre(chosen);
        Click(at);
        break;
    }
    case Device::Touch: {
        chosen = offered[2];
        const Vec2 at = Centre(chosen);
        Touch(at);
        break;
    }
    case Device::Keyboard:
    case Device::Gamepad: {
        const bool pad = GetParam() == Device::Gamepad;
        // The direction is pressed first and the focus read afterwards, so the test follows
        // whichever card the UI selected and does not assume its place in the row.
        pad ? PressPad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) : PressKey(SDL_SCANCODE_RIGHT);
        auto* focused = platform->ui().Focused();
        ASSERT_NE(focused, nullptr) << "a direction puts the focus on a card";
        chosen = &focused->entity();
        pad ? PressPad(SDL_CONTROLLER_BUTTON_A) : PressKey(SDL_SCANCODE_RETURN);
        break;
    }
    }
    ASSERT_NE(chosen, nullptr);
    // On a fresh run each card starts at level 0, so 1 means that the press was applied exactly
    // once.
    EXPECT_EQ(Level(chosen), 1) << chosen->name;
    EXPECT_FALSE(Levels()->IsChoosing());
    EXPECT_GE(platform->world().time().timeScale, 1.0f);
    EXPECT_FALSE(chosen->IsSelfActive());
}

INSTANTIATE_TEST_SUITE_P(Devices, ChooseBy,
                         ::testing::Values(Device::Mouse, Device::Touch, Device::Keyboard, Device::Gamepad));

TEST_F(LevelUpFlow, TheRerollButtonRedrawsAndCountsDown) {
    Start({}, 2);
    LevelUpNow();
    game::LevelSystem* l = Levels();
    Entity* reroll = l->BT_Reroll.Get();
    ASSERT_TRUE(reroll && reroll->IsActiveInTree());
    EXPECT_EQ(l->t_rerollCount->text, "2 left");
    // The button component is searched for below the reroll object too, and the click is aimed at
    // the entity that carries it.
    auto* button = reroll->FindInChildren<engine::UiButton>();
    ASSERT_NE(button, nullptr);
    const Vec2 at = Centre(&button->entity());
    Click(at);
    EXPECT_EQ(l->rerollCount, 1);
    EXPECT_EQ(l->t_rerollCount->text, "1 left");
    EXPECT_TRUE(l->IsChoosing());
    // Three again, not more: the cards of the first draw are replaced, not added to.
    EXPECT_EQ(l->OfferedCards().size(), 3u);
    EXPECT_EQ(platform->world().time().timeScale, 0) << "a reroll keeps the run paused";
}

TEST_F(LevelUpFlow, TheBuiltInPlayerTakesEveryMenuOverManyLevels) {
    content::BootOptions boot;
    // The automatic player is attached through the boot options, so it runs inside the normal
    // frame and gets no help from this test.
    boot.addPlayer = app::AttachAutoPlayer;
    Start(boot);
    game::LevelSystem* l = Levels();
    auto* player = platform->world().Find("AutoPlayer")->Get<app::AutoPlayer>();
    int pausedFrames = 0, longestPause = 0;
    // The cap of 14,400 frames ends a run that stops levelling. At 0.7 of a bar every 30 frames
    // the 24 level-ups need about 1,030 frames, leaving out any other experience.
    for (int frame = 0; frame < 60 * 240 && l->level < 25; ++frame) {
        // Gems as a steady stream of kills would bring them.
        if (frame % 30 == 0) l->TakeExp(l->targetExp * 0.7f);
        Frame();
        // Counts paused frames in a row and drops to 0 as soon as the clock moves, so longestPause
        // holds the longest single wait and not the sum of all waits.
        pausedFrames = platform->world().time().timeScale == 0 ? pausedFrames + 1 : 0;
        longestPause = std::max(longestPause, pausedFrames);
    }
    EXPECT_GE(l->level, 25);
    EXPECT_LE(longestPause, 2) << "the built-in player answers the menu at once";
    // Reaching level 25 takes 24 level-ups, but the loop may stop while the last menu is still
    // open, so 23 decisions are enough.
    EXPECT_GE(player->Decisions(), l->level - 2);
    auto* cards = l->UpgradeManager.Get();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->SkillAvalible, 6) << "slots are filled first";
    EXPECT_EQ(content::Summarize(*platform).level, l->level);
}

// Each level-up shortens the running map's burst interval: by 0.03 on the dungeon, 0.023 on the
// jungle, from 0.5, so both stand at or below 0 after 22 level-ups.
TEST_F(LevelUpFlow, LevelUpsShortenTheBurstIntervalOnBothMaps) {
    struct MapCase {
        int map;
        float step;
    };
    for (const MapCase c : {MapCase{1, 0.03f}, MapCase{2, 0.023f}}) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        content::BootOptions boot;
        boot.map = c.map;
        boot.debug = true; // nothing may end the run while the menus come and go
        Start(boot);
        game::LevelSystem* l = Levels();
        ASSERT_NE(l, nullptr);
        // A missing map link counts as 0, which matches neither case, so the test stops here and
        // not at a null pointer.
        ASSERT_EQ(l->map.Get() ? l->map->map : 0, c.map) << "the level system knows the running map";
        game::SpawnDirector* director = content::FindSpawnDirector(platform->world());
        ASSERT_NE(director, nullptr);
        // The expected value is reduced alongside the director's own, so a wrong step is reported
        // at the level-up where it happens.
        float expected = director->StartTimeSpawn;
        EXPECT_FLOAT_EQ(expected, 0.5f);
        for (int n = 1; n <= 22; ++n) {
            LevelUpNow();
            expected -= c.step;
            ASSERT_NEAR(director->StartTimeSpawn, expected, 1e-4f) << "after level-up " << n;
            // The menu has to be closed before the next round, because a new level-up waits while
            // a choice is open.
            l->PickCard(l->PreferredCard());
            Frame();
        }
        // After 22 steps the dungeon stands at 0.5 - 0.66 = -0.16 and the jungle at 0.5 - 0.506 =
        // -0.006. After 21 the jungle would still be above zero, at 0.017.
        EXPECT_LE(director->StartTimeSpawn, 0.0f);
    }
}

TEST_F(LevelUpFlow, Shot) {
    if (!test_support::ShotsWanted()) GTEST_SKIP() << "set HB_WRITE_SHOTS=1 to write the screenshot";
    content::BootOptions boot;
    boot.map = 1;
    Start(boot, 3, test_support::ShotPath("levelup.png"));
    game::LevelSystem* l = Levels();
    // Some levels in, with skills learnt (icons in the row) and a learnt one on offer above level 1.
    const auto showsALevelledSkill = [l] {
        // Looks for a card at level 2 or higher with a ten-entry level table; the magnet card is
        // left out by name.
        for (Entity* card : l->OfferedCards())
            if (Level(card) >= 2 && card->name != "Card_Magnet" && card->name.find("Card_") == 0 &&
                card->Get<game::LevelSkillManager>()->lv.size() == 10)
                return true;
        return false;
    };
    int frames = 0, shownFor = 0;
    // The callback runs once per frame and ends the run by returning true.
    ASSERT_TRUE(platform->Run([&] {
        ++frames;
        if (!l->IsChoosing()) {
            // A full bar every 20 frames brings the next menu quickly; nothing is added while one
            // is open.
            if (frames % 20 == 0) l->TakeExp(l->targetExp);
            return false;
        }
        // Returning from here also skips the pick below, so the wanted menu stays open. The result
        // turns true on its fourth frame, which leaves time for the layout to settle before the
        // picture.
        if (l->level >= 6 && showsALevelledSkill()) return ++shownFor > 3;
        if (frames % 3 == 0) l->PickCard(l->PreferredCard());
        return false;
    }));
}

// What a keyboard player meets: the first card is focused, WASD or arrows move, Enter picks; during
// the run itself the same keys steer the hero and never reach the HUD's buttons.
TEST_F(LevelUpFlow, KeysPickCardsAndSteerTheHeroButNeverTheHud) {
    Start({});
    Entity* hero = platform->world().FindByTag("Player");
    const float x0 = hero->transform.Position().x;
    // Each key is held for ten frames and then released, so movement has time to show and no key
    // carries over into the next step.
    for (SDL_Scancode key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RETURN, SDL_SCANCODE_D, SDL_SCANCODE_RETURN}) {
        Frame({uitest::KeyEvent(key, true)});
        for (int i = 0; i < 10; ++i)
            Frame();
        Frame({uitest::KeyEvent(key, false)});
    }
    EXPECT_EQ(platform->ui().Focused(), nullptr) << "no HUD button takes the focus";
    EXPECT_FLOAT_EQ(platform->world().time().timeScale, 1.0f) << "Right then Enter leaves the speed alone";
    EXPECT_GT(hero->transform.Position().x, x0 + 0.1f) << "the keys moved the hero";

    LevelUpNow();
    const auto offered = Levels()->OfferedCards();
    ASSERT_EQ(offered.size(), 3u);
    // Returns null when nothing has the focus, so a comparison with a card fails cleanly instead
    // of following a null pointer.
    auto focused = [&] { return platform->ui().Focused() ? &platform->ui().Focused()->entity() : nullptr; };
    EXPECT_EQ(focused(), offered[0]) << "the menu opens on the first card, not "
                                     << (focused() ? focused()->name : "nothing");
    // The steps build on each other from card 0: D moves to 1, Right to 2, and A back to 1, which
    // is the card Enter then picks.
    for (auto [key, expect] : {std::pair{SDL_SCANCODE_D, 1}, {SDL_SCANCODE_RIGHT, 2}, {SDL_SCANCODE_A, 1}}) {
        PressKey(key);
        EXPECT_EQ(focused(), offered[expect]) << SDL_GetScancodeName(key);
    }
    PressKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(Level(offered[1]), 1);
    EXPECT_FALSE(Levels()->IsChoosing());
}

TEST_F(LevelUpFlow, ThePadPicksTheFirstCardWithA) {
    Start({});
    LevelUpNow();
    Entity* first = Levels()->OfferedCards().at(0);
    // No direction is pressed first: the menu opens with the first card focused, so A alone must
    // choose it.
    PressPad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Level(first), 1);
}

TEST_F(LevelUpFlow, TheHintSaysHowToChooseOnEachDevice) {
    for (bool touch : {false, true}) {
        content::BootOptions boot;
        boot.touch = touch;
        Start(boot);
        LevelUpNow();
        engine::Entity* hint = platform->world().Find("LevelUpCanvas/LevelUpMenu/Hint");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->Get<engine::UiText>()->text,
                  touch ? "Tap a card" : "Arrows or WASD + Enter, pad, or click a card");
        // Ends this run completely, so the touch pass starts on a new platform and not on the
        // keyboard run's state.
        platform.reset();
    }
}

} // namespace
