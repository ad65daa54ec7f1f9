/*
 * Hurts a hero who touches the roots, with damage the boss fills in for each cast. The animation
 * ends the pool life by calling DestroyGameobjet by name.
 */
#include "game/bosses/Boss_Leaf_Skill_Roots.h"

#include "engine/core/World.h"
#include "game/bosses/BossKit.h"
#include "game/hero/Warrior.h"

namespace game {

void Boss_Leaf_Skill_Roots::OnActivate() {
    // Clears the previous cast's damage.
    Damage = 0;
}

void Boss_Leaf_Skill_Roots::OnSensorBegin(engine::Shape& other) {
    if (Warrior* hero = bosses::HeroOf(other)) hero->TakeDamage(Damage);
}

void Boss_Leaf_Skill_Roots::DestroyGameobjet() {
    world().pool().Return(&entity());
}

bool Boss_Leaf_Skill_Roots::CallOperation(std::string_view name) {
    if (name != "DestroyGameobjet") return false;
    DestroyGameobjet();
    return true;
}

} // namespace game
