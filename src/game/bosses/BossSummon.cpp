/*
 * Points a living boss without a target at the player and copies in the hero's Warrior, the game
 * manager and luck; once a target is set, later updates return early.
 */
#include "game/bosses/BossSummon.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace game {

void BossSummon::Update() {
    if (!e) e = Get<Enemy>();
    Enemy* self = e.Get();
    if (!self || self->isDead || self->target) return;
    engine::Entity* hero = world().FindByTag("Player");
    if (!hero) return;
    self->target = hero;
    self->_Warrior = hero->Get<Warrior>();
    self->gm = GameManager::gm;
    if (auto* w = self->_Warrior.Get()) self->luck = w->luck;
}

} // namespace game
