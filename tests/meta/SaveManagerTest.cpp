// The save file's keys: exact names and types, round trips, first launch, and the kill record that
// a run's save must not lose.
#include "MetaFixture.h"

#include <string>

using namespace meta_test;
using game::SaveManager;

namespace {

// Checks how SaveManager moves its fields between the save store and the preferences. The tests
// fill fields or keys, call the save and load methods, then look at the raw keys or at a second
// manager over the same store. Creating a manager already reads the gold, the kills and the stage
// time, while characters and power-ups need their own load calls. A table pairs the power-up keys
// with their fields so that one loop can fill or compare them.
struct IntKey {
    const char* key;
    int32_t SaveManager::*field;
};
// Rerolls and the magnet have two keys, one for the level and one for the amount, and both must
// survive. A new whole-number power-up key needs a row here to be covered by the round trip.
const IntKey kPowerUpInts[] = {
    {"LV_FlowerBurds", &SaveManager::lv_FlowerBurds},
    {"LV_BuffDamage", &SaveManager::lv_BuffDamage},
    {"LV_Regen", &SaveManager::lv_Regen},
    {"Reroll", &SaveManager::Reroll},
    {"LV_Reroll", &SaveManager::lv_Reroll},
    {"LV_Godhand", &SaveManager::lv_GodHand},
    {"Godhand", &SaveManager::rangeGodhand},
    {"LV_AtkSpeed", &SaveManager::lv_AtkSpeed},
    {"LV_MoveSpeed", &SaveManager::lv_MoveSpeed},
    {"LV_HP", &SaveManager::lv_HP},
    {"LV_Luck", &SaveManager::lv_Luck},
    {"LV_Revive", &SaveManager::lv_Revive},
    {"Lv_Armor", &SaveManager::lv_Armor},
};

} // namespace

TEST_F(MetaFixture, FirstLaunchShowsNoGoldNoKillsAndTheEmptyRecord) {
    game::MainMenu* menu = nullptr;
    // Captures the local menu pointer by reference, so the scene may be loaded only while this
    // test body runs.
    buildMenu = [&](World&) {
        menu = world.CreateObject("MenuManager")->Add<game::MainMenu>();
        menu->save = NewSave();
        menu->t_Gold = Label("Gold");
        menu->t_Kills = Label("Kills");
        menu->t_Time = Label("Time");
    };
    world.LoadSceneNow(0);
    Tick();
    EXPECT_EQ(menu->t_Gold->text, "0");
    EXPECT_EQ(menu->t_Kills->text, "Kills: 0");
    EXPECT_EQ(menu->t_Time->text, "Time: --:--");
    EXPECT_TRUE(prefs.HasKey("Gold"));
    // The fallback of -1 tells a written 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt("Gold", -1), 0);
    menu->save->minutes1 = 21;
    menu->save->seconds1 = 7;
    // The menu rereads the record during the frame. Seconds are not padded, so 7 shows as 21:7 and
    // not 21:07.
    Tick();
    EXPECT_EQ(menu->t_Time->text, "Time: 21:7") << "a first completion shows its time";
}

TEST_F(MetaFixture, EverySaveKeyRoundTripsUnderItsExactNameAndType) {
    SaveManager* a = NewSave();
    a->Gold = 1234;
    a->EnemyDie = 77;
    a->isPlagueDoctor = true;
    a->isAberlis = true;
    int v = 1;
    // Gives the thirteen fields the values 2 to 14. As all differ and none is 0, two swapped keys
    // or a forgotten one show up in the comparison below.
    for (const IntKey& k : kPowerUpInts)
        a->*k.field = ++v;
    a->ExpGain = 0.2f;
    a->Regen = 0.015f;
    a->minutes1 = 21;
    a->seconds1 = 7;
    // The fields are spread over four save calls, and leaving one out would lose its group from
    // the file.
    a->Save();
    a->SaveCharacter();
    a->SavePowerup();
    a->SaveTimeStage1();

    EXPECT_EQ(store.LoadInt("gold"), 1234);
    EXPECT_EQ(prefs.GetInt("Gold"), 1234) << "Save also hands the gold to the run";
    EXPECT_TRUE(store.LoadBool("PlagueDoctor"));
    EXPECT_FLOAT_EQ(store.LoadFloat("ExpGain"), 0.2f);
    EXPECT_TRUE(store.KeyExists("Lv_Armor"));
    EXPECT_FALSE(store.KeyExists("LV_Armor"));

    SaveManager* b = NewSave(); // creation reads the record, the gold and the kills
    b->loadCharacter();
    b->LoadPowerup();
    EXPECT_EQ(b->Gold, 1234);
    EXPECT_EQ(b->EnemyDie, 77);
    EXPECT_TRUE(b->isPlagueDoctor && b->isAberlis);
    for (const IntKey& k : kPowerUpInts)
        EXPECT_EQ(b->*k.field, a->*k.field) << k.key;
    EXPECT_FLOAT_EQ(b->ExpGain, 0.2f);
    EXPECT_FLOAT_EQ(b->Regen, 0.015f);
    EXPECT_FLOAT_EQ(b->minutes1, 21);
    EXPECT_FLOAT_EQ(b->seconds1, 7);
}

TEST_F(MetaFixture, KeysDifferingInCaseAreOtherKeys) {
    // Three near misses of real keys: each differs from the one the manager reads in letter case
    // alone.
    store.SaveInt("LV_Armor", 3);
    store.SaveInt("Gold", 500);
    store.SaveInt("lv_hp", 2);
    SaveManager* s = NewSave();
    s->LoadPowerup();
    EXPECT_EQ(s->lv_Armor, 0);
    EXPECT_EQ(s->lv_HP, 0);
    EXPECT_EQ(s->Gold, 0) << "gold is \"gold\" in the file";
    store.SaveInt("Lv_Armor", 2);
    s->LoadPowerup();
    EXPECT_EQ(s->lv_Armor, 2);
}

// Loading falls back to the field's present value, so an absent key does not reset it to 0: luck
// stays 2 and gold stays 40.
TEST_F(MetaFixture, MissingKeysLeaveFieldsAlone) {
    SaveManager* s = NewSave();
    s->lv_Luck = 2;
    s->Gold = 40;
    s->LoadPowerup();
    s->Load();
    EXPECT_EQ(s->lv_Luck, 2);
    EXPECT_EQ(s->Gold, 40);
}

TEST_F(MetaFixture, SettingsCopiedIntoTheFileAreNeverReadBack) {
    prefs.SetInt("Toggle_Music", 1);
    SaveManager* s = NewSave();
    s->SaveSetting();
    EXPECT_EQ(store.LoadInt("Toggle_Music", -1), 1);
    EXPECT_EQ(store.LoadInt("Toggle_SoundEffect", -1), 0) << "absent preferences copy as 0";
    // Now the preference says 0 and the file still says 1, so a load that copied settings back
    // would turn the music key to 1.
    prefs.SetInt("Toggle_Music", 0);
    NewSave()->Load();
    EXPECT_EQ(prefs.GetInt("Toggle_Music"), 0);
}

TEST_F(MetaFixture, RunSaveWithoutANewKillRecordKeepsTheOldOne) {
    store.SaveInt("enemydie", 640);
    store.SaveInt("gold", 1000);
    SaveManager* run = NewSave(); // the run scene's own save manager
    run->Gold = 1150;             // a run that did not beat the kill threshold leaves EnemyDie alone
    // Creation has already read 640 into EnemyDie, so this save writes the old record again.
    // Without that read it would overwrite the record with the field's starting value.
    run->Save();
    EXPECT_EQ(store.LoadInt("enemydie"), 640);
    EXPECT_EQ(store.LoadInt("gold"), 1150);
    EXPECT_EQ(prefs.GetInt("Gold"), 1150);
}
