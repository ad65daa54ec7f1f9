/*
 * Sizes the slowing circle from the field's root, then slows tagged enemies on entry with the
 * strength and duration the root holds at that moment.
 */
#include "game/skills/area/Skill_Ice.h"

#include "engine/physics/Shape.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/skills/area/AreaHit.h"
#include "game/skills/area/Skill_Ice_OR.h"

namespace game {

void Skill_Ice::Start() {
    _skillIceOr = entity().FindInParents<Skill_Ice_OR>();
    if (!circle) circle = Get<engine::CircleShape>();
    if (const Skill_Ice_OR* root = _skillIceOr.Get()) {
        // Read once: a later change of RangeSlow moves the strikes' bounds but not this circle.
        const auto size = static_cast<float>(root->RangeSlow);
        transform().SetLocalScale({size, size, 0});
    }
}

void Skill_Ice::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    const Skill_Ice_OR* root = _skillIceOr.Get();
    // Without a root there are no slow values to apply.
    if (!enemy.HasTag("Enemy") || !root) return;
    e = enemy.Get<Enemy>();
    ef = enemy.Get<Enemy_Effect>();
    area_hit::SlowUnlessSlowed(enemy, root->SpeedSlow, root->TimeSlow);
}

} // namespace game
