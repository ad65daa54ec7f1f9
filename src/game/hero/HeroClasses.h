#pragma once
// The seven hero classes in one table, indexed by `IDChar`: the class flag it sets, its basic volley
// and its base numbers. Only the hero's own definitions include this.
#include <array>

#include "game/hero/Warrior.h"

namespace game {

struct HeroClass {
    bool Warrior::*flag;
    void (Warrior::*volley)();
    float baseDamage;
    float startTimeBtwShots; // seconds
    float speed;             // units per second; < 0 keeps the scene value
    float maxHealth;         // < 0 keeps the scene value
};

inline constexpr float kSceneValue = -1;

inline constexpr std::array<HeroClass, 7> kHeroClasses{{
    {&Warrior::isWarrior, &Warrior::Attack, 20, 1.2f, kSceneValue, kSceneValue},
    {&Warrior::isBoomMan, &Warrior::BoomMan_Attack, 30, 1.2f, kSceneValue, 125},
    {&Warrior::isArcher, &Warrior::Archer_Attack, 20, 1.2f, kSceneValue, kSceneValue},
    {&Warrior::isRogue, &Warrior::RogueAttack, 30, 1.0f, 6.25f, kSceneValue},
    {&Warrior::isMage, &Warrior::Mage_Attack, 20, 1.0f, 6, 80},
    {&Warrior::isArbelist, &Warrior::Arbelist_Attack, 20, 1.2f, 6, 80},
    {&Warrior::isPlagueDoctor, &Warrior::PlagueDoctor_Attack, 20, 1.0f, 6, 80},
}};

/// When more than one class flag is set, the first class in this order attacks.
inline constexpr std::array<int, 7> kVolleyPrecedence{1, 0, 2, 3, 4, 5, 6};

} // namespace game
