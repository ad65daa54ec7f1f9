#pragma once
// Experience and level on the hero ("Character"): the 12/11 curve, the level-up pause with its
// three-card draw and rerolls, the card pool and its two prunings, the spawn pressure per level.
// Definitions: LevelSystem.cpp (experience, level-up), LevelSystemCards.cpp (pool, draw, prunings).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class UpgradeManager;
class SkillCardManager;
class Test_SpawnManager;
class Spawn_Map_Forest;
class Warrior;
class GameManager;
class ExpBar;
class MapManager;

class LevelSystem : public engine::Behaviour<LevelSystem> {
  public:
    using Obj = engine::Ref<engine::Entity>;

    Obj Player;
    engine::Ref<game::UpgradeManager> UpgradeManager;
    /// The level-up menu's parts; all shown at a level-up.
    std::vector<Obj> menuUpgrade;
    Obj joystick;
    Obj BT_Reroll;
    Obj BT_Pause;
    engine::Ref<SkillCardManager> skm;
    engine::Ref<Test_SpawnManager> spawnManager;
    engine::Ref<game::Spawn_Map_Forest> spawn_Map_Forest;
    engine::Ref<Warrior> warrior;
    engine::Ref<GameManager> gameManager;
    /// Pool positions of the cards on show.
    int32_t skill1 = 0;
    int32_t skill2 = 0;
    int32_t skill3 = 0;
    int32_t level = 1;
    float curExp = 0;
    /// Experience above the target at the last level-up, held back while the menu is open.
    float tmp_curExp = 0;
    /// Experience the next level needs; the first value is a scene value (> 0).
    float targetExp = 0;
    bool lvup = false;
    engine::Ref<ExpBar> expbar;
    engine::Ref<engine::UiText> t_level;
    /// The card pool: the scene's cards, then the 22 skill cards appended before the first frame.
    std::vector<Obj> skill;
    Obj S_Shuriken, S_LightArrow, S_Tornado, S_Fire, S_Kameha, S_Thunder, S_FireShield, S_Skull, S_SoulSword,
        s_Boom, s_Eball, s_Wisp, s_Slash, s_Spear, s_Clone, s_Rain, s_Bubble, s_Ice, s_Molotov, s_SwordIce,
        s_Singed, s_Stattik;
    int32_t rerollCount = 0;
    engine::Ref<engine::UiText> t_rerollCount;
    /// Multiplier of every gain through TakeExp (base 1, plus "PW_Exp").
    float expReceived = 1;
    Obj bt_Speed;
    engine::Ref<MapManager> map;

    // ---- LevelSystem.cpp ----
    void Start() override;
    /// Full-slots pruning, every frame (paused or not).
    void Update() override;
    /// curExp += expReceived * exp; the bar is left alone.
    void TakeExp(float exp);
    void SetExpBar();
    void AddExpTMP();
    void addExp();
    /// Every 0.2 s of game time: a full bar becomes a level-up and opens the cards.
    void LevelUp();
    bool CallOperation(std::string_view name) override;

    // ---- LevelSystemCards.cpp ----
    /// Shows three cards drawn from the pool (see the draw rules in the .cpp).
    void RandomSkill();
    void Reroll();
    /// Every 0.2 s of game time: withdraws the cards of skills picked ten times or more.
    void DeactiveCardSkill();
    /// Removes every card not marked active while six skills are learnt.
    void DeactiveUnlearntCards();

    // ---- for a built-in player (autoplay, tests) ----
    /// The level-up menu is waiting for a card.
    bool IsChoosing() const { return m_choosing; }
    /// The card objects on show (one to three, distinct), in draw order.
    std::vector<engine::Entity*> OfferedCards() const;
    /// Presses the button of offered card `index` as a click would. False when no menu is open or
    /// the index is out of range.
    bool PickCard(int index);
    /// A sensible choice among OfferedCards(): the magnet while its reach is short, a learnt skill
    /// below level 10 (lowest level first), then a new skill while slots remain, then the first card.
    /// -1 when nothing is offered.
    int PreferredCard() const;

    /// Set by the level-up, cleared by UpgradeManager::Deactive.
    void SetChoosing(bool choosing) { m_choosing = choosing; }

  private:
    void AppendSkillCards();
    void ShowCard(int32_t position);
    void RemoveFromPool(engine::Entity* card);
    bool PausingPanelOpen() const;
    bool IsSkillCard(const engine::Entity* card) const;
    void ApplySpawnPressure();
    void ShowRerollCount();
    engine::Runtime<bool> m_choosing;
    engine::Runtime<std::vector<Obj>> m_offered;
};

} // namespace game
