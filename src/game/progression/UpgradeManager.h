#pragma once
// The card handler: one operation per card button. A skill card learns its skill on the first pick
// and then walks it through nine fixed steps; a stat card raises a hero stat on every pick. Every
// operation ends in Deactive, which closes the menu and resumes the run.
// Definitions: UpgradeManager.cpp (set-up, the common frame, Deactive, dispatch),
// UpgradeManagerSkills.cpp (the 23 skill cards), UpgradeManagerStats.cpp (the 8 stat cards).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"

namespace game {

class SkillCardManager;
class SkillManager;
class Warrior;
class LevelSystem;
class GameManager;
class Pet_ghost;
class LevelSkillManager;
struct UpgradeStep;
struct UpgradeSteps;

class UpgradeManager : public engine::Behaviour<UpgradeManager> {
  public:
    using Obj = engine::Ref<engine::Entity>;

    std::vector<Obj> menu;
    Obj joystick;
    Obj btPause;
    engine::Ref<SkillCardManager> skm;
    engine::Ref<SkillManager> sk;
    engine::Ref<Warrior> warrior;
    engine::Ref<LevelSystem> _levelSystem;
    engine::Ref<GameManager> gm;
    engine::Ref<Pet_ghost> pet;
    /// Further objects Deactive hides (the card objects among them).
    std::vector<Obj> child;

    // ---- the 31 card objects ----
    Obj tornado, thunder, Fire, Kameha, LightArrow, Shuriken, FireShield, MagNet, Skull, SoulSword, Boom,
        Eball, Wisp, Slash, Spear, Clone, Rain, Bubble, Ice, Monotov, SwordIce, Poison, Stattik;
    Obj baseDamage, moveSpeed, critRate, maxHealth, attackSpeed, luck, armor, exp;

    /// Skills learnt this run.
    int32_t SkillAvalible = 0;

    // ---- icons of the in-run skill row ----
    Obj _tornado, _thunder, _Fire, _Kameha, _LightArrow, _Shuriken, _FireShield, _MagNet, _Skull, _Eball,
        _Wisp, _Boom, _SoulSword, _Slash, _Spear, _Clone, _Rain, _Bubble, _Ice, _Monotov, _SwordIce, _Poison,
        _Stattik, _baseDamage, _moveSpeed, _critRate, _maxHealth, _attackSpeed;

    /// The card being handled.
    engine::Ref<LevelSkillManager> lv;

    void Start() override;

    // ---- skill cards ----
    void ActiveThunder();
    void ActiveTornado();
    void ActiveFire();
    void ActiveKameha();
    void ActiveLightArrow();
    void AtiveShuriken();
    void AtiveFireShield();
    void AtiveBoom();
    void ActiveEBall();
    void ActiveWisp();
    void ActiveSlash();
    void ActiveSpear();
    void ActiveClone();
    void ActiveRain();
    void ActiveBubble();
    void ActiveIce();
    void ActiveMonotov();
    void ActiveSwordIce();
    void ActivePoison();
    void ActiveStattik();
    void AcitveSkull();
    void AcitveSoulSword();
    void AtiveMagnet();

    // ---- stat cards ----
    void BaseDamage();
    void MovementSpeed();
    void MaxHealth();
    void AttakcSpeed();
    void CitRate();
    void Luck();
    void Armor();
    void Exp();

    /// Closes the menu, resumes the run at the game speed and returns the held-back experience.
    void Deactive();

    bool CallOperation(std::string_view name) override;

    /// The operation name bound to each card field, for content and a built-in player.
    static std::string_view OperationFor(Obj UpgradeManager::*card);

  private:
    /// How a skill card decides between learning and stepping.
    enum class LearnBy { Level, Flag };
    struct SkillCard {
        Obj UpgradeManager::*card;
        int32_t SkillCardManager::*counter;
        Obj UpgradeManager::*icon;
        bool SkillManager::*flag;
        LearnBy learnBy;
    };
    /// The common frame; returns the level the pick brings the skill to, 0 when it learnt it, -1
    /// when the card or the skill table is missing.
    int32_t PickSkill(const SkillCard& c);
    /// The whole operation of a card whose steps are all table changes: pick, step, close.
    void PickAndStep(const SkillCard& c, const UpgradeSteps& steps);
    void Learn(const SkillCard& c);
    void ShowIcon(Obj UpgradeManager::*icon);
    void Apply(const std::vector<UpgradeStep>& steps);
    void SkullStep(int32_t level);
    /// Raises a stat card's level and closes the menu.
    void FinishStatCard(Obj UpgradeManager::*card);
};

} // namespace game
