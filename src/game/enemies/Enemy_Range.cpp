/*
 * Each frame compares the enemy's distance with its stopping distance and passes the result to the
 * animator; Start fills only empty references.
 */
#include "game/enemies/Enemy_Range.h"

#include "game/enemies/Enemy.h"

namespace game {

void Enemy_Range::Start() {
    if (!_enemy) _enemy = Get<Enemy>();
    if (!_animator) _animator = entity().FindInChildren<engine::Animator>(true);
}

void Enemy_Range::Update() {
    Enemy* en = _enemy.Get();
    engine::Animator* a = _animator.Get();
    if (en && a) a->SetBool("Walk", en->distance > en->stopDistance);
}

} // namespace game
