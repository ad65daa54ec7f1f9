/*
 * Chases and faces the target. Update runs MoveAttack, which refreshes distance and starts
 * attacks; PhysicsStep moves the body while that stored distance exceeds stopDistance, and
 * LookAtPlayer turns the enemy on a half-second timer. The body can be removed and given back, so
 * users of rb check it first.
 */
#include "game/enemies/Enemy.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

// Reads target unchecked: Update calls this only with a target and while the enemy is alive.
void Enemy::MoveAttack() {
    distance = engine::Vec3::Distance(transform().Position(), target->transform.Position());
    if (distance <= stopDistance && Suicidal) {
        if (auto* a = ani.Get()) a->SetBool("Boom", true);
        // Leaves before the attack branches, so a suicidal enemy in reach starts no ordinary
        // attack here.
        return;
    }
    if (attackRange && canattack && distance <= distanceAttackRange && timeAttack <= 0) {
        if (auto* a = ani.Get()) a->SetTrigger("Attack");
        timeAttack = startTimeAttack;
    } else if (distance <= stopDistance && timeAttack <= 0) {
        if (auto* a = ani.Get()) a->SetTrigger("Attack");
        timeAttack = startTimeAttack;
    }
}

void Enemy::PhysicsStep() {
    if (!(distance > stopDistance) || !canmove || !target) return;
    if (auto* body = rb.Get()) {
        const engine::Vec2 here = body->Position();
        const engine::Vec2 dir = (target->transform.Position().xy() - here).Normalized();
        body->MovePosition(here + dir * (speed * engine::Time::FixedDeltaTime()));
    }
    if (isBoss)
        if (auto* a = ani.Get()) a->SetBool("Walk", true);
}

void Enemy::LookAtPlayer() {
    if (!target || !canFlip) return;
    const float x = transform().Position().x;
    const float tx = target->transform.Position().x;
    if ((x > tx && isFlipped) || (x < tx && !isFlipped)) {
        engine::Vec3 s = transform().LocalScale();
        // The half turn about y reverses z as well as x; negating the z scale cancels the former,
        // so only x ends up mirrored.
        s.z = -s.z;
        transform().SetLocalScale(s);
        transform().Rotate({0, 180, 0});
        // Facing follows the mirrored x axis: scale -1 with no turn faces left.
        isFlipped = transform().Right().x * transform().LocalScale().x > 0;
    }
}

engine::Body* Enemy::AddBody() {
    auto* body = entity().Add<engine::Body>();
    body->gravityScale = 0;
    body->mass = mass;
    body->freezeRotation = true;
    return body;
}

// Works from the distance MoveAttack last stored; at exactly rangeRigi nothing changes.
void Enemy::AddRigibody() {
    if (distance > rangeRigi) {
        if (auto* body = rb.Get()) body->RemoveBody();
        rb = nullptr;
    } else if (distance < rangeRigi && !rb) {
        rb = AddBody();
    }
}

void Enemy::Rigi() {
    if (auto* body = rb.Get()) body->gravityScale = 1;
}

void Enemy::RestRigi() {
    // Gravity belongs to the whole physics world, so this affects other bodies too, not just this
    // enemy's.
    if (auto* physics = world().Service<engine::PhysicsWorld>()) physics->SetGravity({0, 0});
    if (auto* body = rb.Get()) body->gravityScale = 0;
}

} // namespace game
