#pragma once
// The save file's in-memory copy. Callers change the fields, then call the matching save operation;
// writes go through the SaveStore service ("gold" in the file, "Gold" in the preferences).
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class SaveManager : public engine::Behaviour<SaveManager> {
  public:
    int32_t Gold = 0;
    int32_t EnemyDie = 0;
    bool isPlagueDoctor = false;
    bool isAberlis = false;
    int32_t lv_FlowerBurds = 0;
    float ExpGain = 0;
    int32_t lv_BuffDamage = 0;
    int32_t lv_Regen = 0;
    float Regen = 0;
    int32_t Reroll = 0;
    int32_t lv_Reroll = 0;
    int32_t lv_GodHand = 0;
    int32_t rangeGodhand = 0;
    int32_t lv_AtkSpeed = 0;
    int32_t lv_MoveSpeed = 0;
    int32_t lv_HP = 0;
    int32_t lv_Luck = 0;
    int32_t lv_Revive = 0;
    int32_t lv_Armor = 0;
    /// Best completion time; 999/999 until a first record.
    float minutes1 = 999;
    float seconds1 = 999;
    /// Whether a run has been completed, so that the best time is a real one.
    bool HasRecordTime() const { return minutes1 < 999; }
    /// Most kills of any one run ("bestkills"); "enemydie" keeps its threshold rule beside it.
    int32_t bestKills = 0;

    /// Creation: LoadTimeStage1(), and the gold and kill record, so that a run's save that does not
    /// beat the kill threshold writes back the stored record instead of a fresh instance's 0.
    void OnCreate() override;
    /// "gold" -> Gold, "enemydie" -> EnemyDie (keys the file lacks leave the field alone).
    void Load();
    /// Writes "bestkills".
    void SaveBestKills();
    /// Writes "gold" and "enemydie", then the preferences "Gold".
    void Save();
    void loadCharacter();
    void SaveCharacter();
    void LoadPowerup();
    void SavePowerup();
    /// Writes "minutes1" and "seconds1".
    void SaveTimeStage1();
    void LoadTimeStage1();
    void SaveSetting();
    /// Runs several save operations as one write: all of them reach the file, or none (a purchase's
    /// gold and what it bought must not part on a crash).
    void SaveTogether(std::initializer_list<void (SaveManager::*)()> steps);

    bool CallOperation(std::string_view name) override;
};

} // namespace game
