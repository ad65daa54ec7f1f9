/*
 * Sets the attack trigger on every frame in which the enemy's distance is within reach, a distance
 * of exactly 4 included.
 */
#include "game/enemies/Mob_Board.h"

#include "game/enemies/Enemy.h"

namespace game {

namespace {
constexpr float kReach = 4.0f;
} // namespace

void Mob_Board::Start() {
    if (!e) e = Get<Enemy>();
    if (!anim) anim = entity().FindInChildren<engine::Animator>(true);
}

void Mob_Board::Update() {
    Enemy* en = e.Get();
    engine::Animator* a = anim.Get();
    if (en && a && en->distance <= kReach) a->SetTrigger("Attack");
}

} // namespace game
