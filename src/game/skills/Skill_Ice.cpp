/*
 * Sizes a slowing circle from the field root above it, then applies that root's slow to enemies
 * that enter.
 */
#include "game/skills/Skill_Ice.h"

#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/skills/AreaHit.h"
#include "game/skills/Skill_Ice_OR.h"

namespace game {

void Skill_Ice::Start() {
    _skillIceOr = gameObject().GetComponentInParent<Skill_Ice_OR>();
    if (!circle) circle = GetComponent<engine::CircleCollider2D>();
    if (const Skill_Ice_OR* root = _skillIceOr.Get()) {
        // Read once, so a RangeSlow changed later does not resize the circle, while the slow's
        // speed and time are read afresh at each contact. A RangeSlow of 3 gives a scale of (3, 3,
        // 0).
        const auto size = static_cast<float>(root->RangeSlow);
        transform().SetLocalScale({size, size, 0});
    }
}

void Skill_Ice::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& enemy = other.gameObject();
    const Skill_Ice_OR* root = _skillIceOr.Get();
    if (!enemy.CompareTag("Enemy") || !root) return;
    e = enemy.GetComponent<Enemy>();
    ef = enemy.GetComponent<Enemy_Effect>();
    area_hit::SlowUnlessSlowed(enemy, root->SpeedSlow, root->TimeSlow);
}

} // namespace game
