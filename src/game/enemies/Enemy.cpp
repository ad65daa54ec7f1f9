#include "game/enemies/Enemy.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy_Effect.h"

namespace game {

void Enemy::Start() {
    if (!ef) ef = Get<Enemy_Effect>();
    if (!ani) ani = entity().FindInChildren<engine::Animator>(true);
    if (!rb) rb = Get<engine::Body>();
    curHealth = maxHealth;
    curArmor = maxArmor;
    if (isBoss) SetUpBossBar();
    Every([this] { LookAtPlayer(); }, 0.0f, 0.5f); // `this` alone: copied without an allocation
}

// The per-life reset: the pool runs it inside Take, before the spawner writes its fields.
void Enemy::OnActivate() {
    isFlipped = false;
    curHealth = maxHealth;
    entity().SetTag("Enemy");
    isDead = false;
    rb = Get<engine::Body>();
    spriteRenderer = entity().FindInChildren<engine::SpriteRenderer>(true);
    if (!rb) rb = AddBody();
}

void Enemy::OnDeactivate() {
    // The turn is undone with the scale, so that isFlipped = false matches what the next life shows.
    transform().SetLocalScale({-1, 1, 1});
    transform().SetLocalRotation(engine::Quat::Identity());
    if (auto* c = circleCollider2d.Get()) c->radius = 0;
    isTakaDamage = false;
}

void Enemy::Update() {
    timeAttack -= engine::Time::DeltaTime();
    if (target && !isDead) MoveAttack();
    if (engine::Entity* s = shield.Get(); s && curArmor <= 0) {
        if (auto* a = s->Get<engine::Animator>()) a->SetTrigger("Destroy");
        world().Destroy(s, 0.5f);
    }
    if ((attackRange && timeAttack <= 0) || (distance <= stopDistance && timeAttack <= 0))
        if (auto* a = ani.Get()) a->SetTrigger("Attack");
    if (speed <= 0) speed = 0.5f;
}

bool Enemy::CallOperation(std::string_view name) {
    if (name == "AttackRange")
        AttackRange();
    else if (name == "SpawnBullet")
        SpawnBullet();
    else if (name == "DestroyGameobject")
        DestroyGameobject();
    else if (name == "ChangeSkin")
        ChangeSkin();
    else if (name == "AddRigibody")
        AddRigibody();
    else if (name == "Rigi")
        Rigi();
    else if (name == "RestRigi")
        RestRigi();
    else
        return false;
    return true;
}

} // namespace game
