// The real scenes, headless, driven as a player would: the keyboard alone from the main menu through
// a hero and a map into a run, a death and a continue, then back to the menu; the same with the
// mouse through the shop; and a save file that cannot be read.
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <cerrno>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/storage/FileAccess.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/hero/Warrior.h"
#include "game/hud/GUI_Manager.h"
#include "game/meta/MainMenu.h"
#include "game/run/GameManager.h"
#include "game/spawning/SpawnDirector.h"
#include "support/RealRun.h"

namespace {

namespace fs = std::filesystem;

class MetaFlow : public test_support::RealRun {
  protected:
    void SetUp() override { fs::remove_all(DataDir()); }
    /// A picture-capable boot starts at the menu; a save the test wrote before stays.
    void Boot(content::BootOptions boot = {}) {
        RealRun::Boot(boot, test_support::RunSetup().Seed(11).Picture().KeepData());
        Frame();
    }
    void Key(SDL_Scancode key) { PressKey(key); }
    void ClickAt(const engine::UiButton* b) {
        ASSERT_NE(b, nullptr);
        const engine::RectF r = b->ScreenRect();
        Click({r.x + r.w / 2, r.y + r.h / 2});
    }
    engine::UiSelectable* Focused() { return W().Service<engine::UiSystem>()->Focused(); }
    std::string FocusedName() { return Focused() ? Focused()->entity().name : ""; }
    /// Presses `key` until the focus is on the object named `name` (at most 10 presses).
    bool FocusTo(SDL_Scancode key, const std::string& name) {
        for (int i = 0; i < 10 && FocusedName() != name; ++i)
            Key(key);
        return FocusedName() == name;
    }
    engine::UiButton* Button(const std::string& label) { return AnyButton(label); }
    engine::UiText* Text(const std::string& objectName) {
        std::vector<engine::UiText*> texts;
        for (engine::Entity* root : W().Roots())
            root->FindAllInChildren(texts);
        for (engine::UiText* t : texts)
            if (t->entity().name == objectName) return t;
        return nullptr;
    }
    game::Warrior* Hero() {
        engine::Entity* go = W().FindByTag("Player");
        return go ? go->Get<game::Warrior>() : nullptr;
    }
    /// The text of the menu's save notice panel that starts with `start`, or "".
    std::string NoticeStartingWith(const std::string& start) {
        engine::Entity* panel = W().Find("NoticeCanvas/Notice");
        std::vector<engine::UiText*> texts;
        if (panel) panel->FindAllInChildren(texts);
        for (engine::UiText* t : texts)
            if (t->text.rfind(start, 0) == 0) return t->text;
        return "";
    }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void DieAndWaitForTheLossPanel() {
        Hero()->curHealth = 1;
        Hero()->TakeDamage(500);
        Frames(2);
        ASSERT_EQ(W().time().timeScale, 0.0f);
    }

    /// The value label of the table row named "Row_" + `caption`.
    engine::UiText* RowValue(const std::string& caption) {
        std::vector<engine::UiText*> texts;
        for (engine::Entity* root : W().Roots())
            root->FindAllInChildren(texts);
        for (engine::UiText* t : texts) {
            const engine::Transform* parent = t->entity().transform.Parent();
            if (t->entity().name == "Value" && parent && parent->entity().name == "Row_" + caption) return t;
        }
        return nullptr;
    }
};

TEST_F(MetaFlow, KeyboardAloneFromTheMenuIntoARunAndBackWithTheGold) {
    Boot();
    EXPECT_EQ(W().ActiveSceneIndex(), 0);
    ASSERT_TRUE(FocusTo(SDL_SCANCODE_DOWN, "Play"));
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(FocusedName(), "Hero_Warrior") << "the hero row takes the focus";
    ASSERT_TRUE(FocusTo(SDL_SCANCODE_RIGHT, "Hero_Rogue"));
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(FocusedName(), "Dungeon") << "the map choice takes the focus";
    ASSERT_TRUE(FocusTo(SDL_SCANCODE_RIGHT, "Jungle"));
    Key(SDL_SCANCODE_RETURN);
    Frames(2);
    ASSERT_EQ(W().ActiveSceneIndex(), 1);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_TRUE(Hero()->isRogue);
    EXPECT_EQ(platform->prefs().GetInt("SelectMap"), 2);

    game::GameManager::gm->gold += 150;
    DieAndWaitForTheLossPanel();
    ASSERT_TRUE(FocusTo(SDL_SCANCODE_DOWN, "Continue"));
    Key(SDL_SCANCODE_RETURN);
    EXPECT_GT(W().time().timeScale, 0.0f);
    EXPECT_FLOAT_EQ(Hero()->curHealth, Hero()->maxHealth);
    Frames(30);
    EXPECT_TRUE(Hero()->isTakedamage) << "the continue's grace time";

    // In a run the arrows steer the hero and never reach the HUD's buttons: Escape pauses.
    EXPECT_FALSE(FocusTo(SDL_SCANCODE_RIGHT, "PauseButton") || FocusTo(SDL_SCANCODE_UP, "PauseButton"));
    Key(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(FocusTo(SDL_SCANCODE_DOWN, "Exit"));
    Key(SDL_SCANCODE_RETURN);
    Frames(3);
    ASSERT_EQ(W().ActiveSceneIndex(), 0);
    EXPECT_EQ(platform->save().LoadInt("gold"), 150);
    EXPECT_EQ(Text("Amount")->text, "150") << "the menu shows the run's gold";
    int menus = 0;
    for (engine::Entity* root : W().Roots())
        menus += root->name == "MenuManager";
    EXPECT_EQ(menus, 1) << "returning does not pile up menu objects";

    // Escape backs out of the shop; the shop spends the gold the run brought.
    ASSERT_TRUE(FocusTo(SDL_SCANCODE_DOWN, "PowerUps"));
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(FocusedName(), "Buy");
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(W().Find("PowerUpCanvas/PowerUp")) << "closed";

    // Settings: Enter opens the quality list, Escape closes the list first and the panel next.
    ASSERT_TRUE(FocusTo(SDL_SCANCODE_DOWN, "Settings"));
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(FocusedName(), "Dropdown");
    Key(SDL_SCANCODE_RETURN);
    EXPECT_NE(W().Service<engine::UiSystem>()->OpenDropdown(), nullptr);
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(W().Service<engine::UiSystem>()->OpenDropdown(), nullptr);
    EXPECT_TRUE(W().Find("SettingsCanvas/Settings")) << "the list took that Escape";
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(W().Find("SettingsCanvas/Settings"));
}

// What a player reads about continues: the menu's Statistics and the run's Stats table give the
// same number for a run, and the loss panel counts what is left as they are spent.
TEST_F(MetaFlow, TheMenuTheRunAndTheLossPanelAgreeOnContinues) {
    Boot();
    platform->save().SaveInt("LV_Revive", 2);
    platform->save().SaveInt("enemydie", 340);
    W().LoadSceneNow(0);
    Frames(2);
    ClickAt(Button("Statistics"));
    engine::UiText* perRun = RowValue("Continues per run");
    ASSERT_NE(perRun, nullptr);
    EXPECT_EQ(perRun->text, "6");
    engine::UiText* kills = RowValue("Last run over 100 kills");
    ASSERT_NE(kills, nullptr) << "the kills are not called a record";
    EXPECT_EQ(kills->text, "340");
    ASSERT_NE(RowValue("Fastest victory"), nullptr);
    EXPECT_EQ(RowValue("Fastest victory")->text, "--:--");

    platform->prefs().SetInt("SelectMap", 2);
    W().LoadSceneNow(1);
    Frames(2);
    // No enemies: a level-up pause would hold the continue's grace time.
    if (game::SpawnDirector* director = content::FindSpawnDirector(W())) W().Destroy(&director->entity());
    W().Find("GameManager")->Get<game::GUI_Manager>()->ActiveStatsTable();
    Frames(1);
    engine::UiText* left = RowValue("Continues left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->text, "6") << "the whole allowance is left at the start";
    W().Find("GameManager")->Get<game::GUI_Manager>()->ActiveStatsTable();
    for (int spent = 0; spent < 6; ++spent) {
        DieAndWaitForTheLossPanel();
        engine::UiText* line = Text("ContinuesLeft");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text, "Continues left: " + std::to_string(6 - spent));
        ASSERT_TRUE(FocusTo(SDL_SCANCODE_DOWN, "Continue"));
        Key(SDL_SCANCODE_RETURN);
        Frames(400); // past the continue's grace time
    }
    DieAndWaitForTheLossPanel();
    EXPECT_EQ(Text("ContinuesLeft")->text, "No continues left");
}

// The gold is followed through each purchase: 3000 - 300 leaves 2700, and 2700 - 2500 leaves 200,
// which is too little for the hero at 1500.
TEST_F(MetaFlow, MouseThroughTheShopAndTheLockedHeroes) {
    Boot();
    platform->save().SaveInt("gold", 3000);
    // The menu read the gold at its start; the next visit reads it again.
    W().LoadSceneNow(0);
    Frames(2);
    EXPECT_EQ(Text("Amount")->text, "3000");
    ClickAt(Button("Power-ups"));
    // The button is found by the price it shows, so a changed price breaks this step before the
    // checks on the save.
    ClickAt(Button("300")); // Might, first level
    EXPECT_EQ(platform->save().LoadInt("LV_BuffDamage"), 1);
    EXPECT_FLOAT_EQ(platform->prefs().GetFloat("PW_Damage"), 1.1f);
    EXPECT_EQ(platform->save().LoadInt("gold"), 2700);
    ClickAt(Button("Close"));
    ClickAt(Button("PLAY"));
    ClickAt(Button("Plague Doctor")); // locked, 2500: bought, not chosen
    EXPECT_TRUE(platform->save().LoadBool("PlagueDoctor"));
    EXPECT_EQ(platform->save().LoadInt("gold"), 200);
    EXPECT_FALSE(W().Find("ChooseMapCanvas/ChooseMap"));
    // The same portrait acts differently now that the hero is owned: this click chooses him and
    // opens the map choice.
    ClickAt(Button("Plague Doctor"));
    EXPECT_EQ(platform->prefs().GetInt("IDChar"), 6);
    EXPECT_TRUE(W().Find("ChooseMapCanvas/ChooseMap"));
    ClickAt(Button("Back"));
    ClickAt(Button("PLAY"));
    ClickAt(Button("1500")); // the Arbelist's buy button, 200 gold is not enough
    // A refused purchase must leave both the unlock flag and the gold as they were.
    EXPECT_FALSE(platform->save().LoadBool("Aberlis"));
    EXPECT_EQ(platform->save().LoadInt("gold"), 200);
    EXPECT_EQ(Button("Watch Ad"), nullptr) << "no ad unlock on a keyboard device";
}

TEST_F(MetaFlow, PhonesUnlockByAdvertisementAtOnceWithNoAdvertisementReady) {
    content::BootOptions boot;
    boot.touch = true;
    Boot(boot);
    W().LoadSceneNow(0); // the menu scene itself, not a run the touch flag would start
    Frames(2);
    ClickAt(Button("PLAY"));
    engine::UiButton* ad = Button("Watch Ad");
    ASSERT_NE(ad, nullptr) << "offered on a phone";
    ClickAt(ad);
    Frames(1);
    // Button returns the first "Watch Ad" it meets, which may belong to either locked hero, so
    // either unlock passes. The gold stays at the 0 of a fresh save, since this way costs nothing.
    EXPECT_TRUE(platform->save().LoadBool("Aberlis") || platform->save().LoadBool("PlagueDoctor"));
    EXPECT_EQ(platform->save().LoadInt("gold"), 0);
}

// The temporary SaveStore is destroyed at the end of its own statement, before Boot opens the same
// folder. With no preferences there, the 800 can come only from the save, and 800 + 20 gives the
// 820 expected after leaving.
TEST_F(MetaFlow, RunStartedFromTheCommandLineKeepsTheSavedGoldWithoutPreferences) {
    { engine::SaveStore(dir).SaveInt("gold", 800); } // a save from earlier; the preferences are gone
    content::BootOptions boot;
    boot.map = 1;
    Boot(boot);
    ASSERT_EQ(W().ActiveSceneIndex(), 1);
    ASSERT_NE(game::GameManager::gm.Get(), nullptr);
    EXPECT_EQ(game::GameManager::gm->gold, 800);
    game::GameManager::gm->gold += 20;
    game::GameManager::gm->ExitGame();
    Frames(2);
    EXPECT_EQ(platform->save().LoadInt("gold"), 820);
}

// The menu scene built again brings a second menu component, which hands its labels to the live
// one and goes: from its very first frame the labels show the run's gold, never the newcomer's 0.
TEST_F(MetaFlow, BackFromARunTheMenuLabelsNeverShowTheNewcomersZero) {
    { engine::SaveStore(dir).SaveInt("gold", 800); }
    content::BootOptions boot;
    boot.map = 1;
    Boot(boot);
    ASSERT_EQ(W().ActiveSceneIndex(), 1);
    game::GameManager::gm->gold += 20;
    game::GameManager::gm->ExitGame();
    Frames(1);
    ASSERT_EQ(W().ActiveSceneIndex(), 0);
    for (int frame = 1; frame <= 4; ++frame) {
        Frames(1);
        ASSERT_NE(Text("Amount"), nullptr);
        EXPECT_EQ(Text("Amount")->text, "820") << "frame " << frame << " after the menu came back";
    }
}

TEST_F(MetaFlow, EscapePausesAndResumesThePlayButLeavesTheLossPanelAlone) {
    content::BootOptions boot;
    boot.map = 2;
    Boot(boot);
    ASSERT_EQ(W().ActiveSceneIndex(), 1);
    game::GameManager::gm->GameSpeed(); // 1.25
    Frames(1);
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(W().time().timeScale, 0.0f);
    engine::Entity* panel = game::GameManager::gm->Get<game::GUI_Manager>()->Pause.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsSelfActive());
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_FLOAT_EQ(W().time().timeScale, 1.25f) << "back at the run's own speed";
    EXPECT_FALSE(panel->IsSelfActive());

    DieAndWaitForTheLossPanel();
    Key(SDL_SCANCODE_ESCAPE);
    Frames(2);
    EXPECT_EQ(W().time().timeScale, 0.0f) << "the loss panel keeps the run stopped";
    EXPECT_EQ(game::GameManager::gm->gameSpeed, 1.25f);
}

TEST_F(MetaFlow, UnreadableSaveIsMovedAsideReportedOnceAndNeverOverwritten) {
    fs::create_directories(dir);
    const std::string garbage = "this is not a save file, but it is somebody's save file";
    { std::ofstream(dir / "Save.db") << garbage; }
    Boot();
    const std::string message = NoticeStartingWith("Save file could not be read");
    ASSERT_FALSE(message.empty()) << "the menu says what happened";
    EXPECT_NE(message.find("a fresh one was started; the old one is kept as "), std::string::npos);
    fs::path kept;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("Save.db.corrupt-", 0) == 0) kept = e.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_NE(message.find(kept.string()), std::string::npos);
    EXPECT_EQ(Bytes(kept), garbage) << "the old file is kept as it was";

    ClickAt(Button("OK"));
    EXPECT_FALSE(W().Find("NoticeCanvas/Notice"));
    W().LoadSceneNow(0);
    Frames(2);
    EXPECT_FALSE(W().Find("NoticeCanvas/Notice")) << "reported once";
    platform->save().SaveInt("gold", 5);
    EXPECT_TRUE(fs::exists(kept));
}

// A save this user may not open is nobody's corrupt file: the menu says the session will not be
// saved, and the file is neither moved nor written.
TEST_F(MetaFlow, ASaveThatMayNotBeOpenedIsNamedAndLeftUntouched) {
    { engine::SaveStore(dir).SaveInt("gold", 1000); }
    const fs::path file = dir / "Save.db";
    const std::string before = Bytes(file);
    static fs::path refused;
    refused = file;
    engine::SetReadOpenProbe([](const fs::path& p) { return p == refused ? EACCES : 0; });
    Boot();
    const std::string message = NoticeStartingWith("Save file could not be opened for saving");
    EXPECT_NE(message.find(file.string()), std::string::npos) << "the menu names the file: " << message;
    EXPECT_EQ(Text("Amount")->text, "0") << "nothing could be read";
    platform->save().SaveInt("gold", 5);
    platform.reset();
    engine::SetReadOpenProbe(nullptr);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    EXPECT_EQ(Bytes(file), before) << "never written over";
    EXPECT_EQ(engine::SaveStore(dir).LoadInt("gold"), 1000);
}

} // namespace
