#pragma once
// The one component every hostile creature carries, mobs and bosses alike. Definitions are split by
// concern: Enemy.cpp (set-up, per-life reset, the frame step, animation-event dispatch),
// EnemyMovement.cpp (chase, turning, body switches), EnemyAttack.cpp (contact damage, shots,
// self-destruction), EnemyDamage.cpp (damage intake, crits, shield, numbers, hit flash),
// EnemyHitFlash.cpp (the red hit flash), EnemyDeath.cpp (death, drops, kill count, boss bar and the
// final boss).
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Warrior;
class GameManager;
class HealthBar;
class Enemy_Effect;

/// What one critical roll gives: the damage multiplier and the number's colour.
struct CriticalRoll {
    int32_t multiplier = 1;
    engine::Color color = engine::Color::White();
};
/// The critical table: triple (red) when r < rate / 3 and rate >= 0.31, else double (yellow) when
/// r < rate, else plain (white).
CriticalRoll RollCritical(float r, float crititalRate);

/// What a death drops from the gem table.
enum class DropKind { None, Meat, ExpBig, ExpMedium, Exp };
/// The gem table for one draw r in [0, 1] and the hero's luck, compared in double precision.
DropKind PickDrop(double r, double luck);

class Enemy : public engine::Behaviour<Enemy> {
  public:
    /// Shown on the boss bar.
    std::string EnemyName;
    /// Units per second; at or below 0 it becomes 0.5 on the next frame.
    float speed = 2.5f;
    float maxSpeed = 2.5f;
    float maxHealth = 20;
    float curHealth = 20;
    /// Shield points left; while above 0 hits go to the shield only.
    float curArmor = 0;
    /// Shield points given before the first frame (0 = no shield).
    float maxArmor = 0;
    /// Contact damage; also added to every shot the enemy fires.
    int32_t damage = 5;
    /// Seconds; an attack may start at or below 0.
    float timeAttack = 0;
    float startTimeAttack = 0;
    bool attackRange = false;
    float distanceAttackRange = 0;
    /// World units to `target`, recomputed each frame while chasing.
    float distance = 0;
    float stopDistance = 1;
    /// True while turned to face right.
    bool isFlipped = false;
    bool Suicidal = false;
    /// Seconds from death to the return to the pool.
    float timeDestroy = 0;
    /// True during the red hit flash.
    bool isTakaDamage = false;
    /// Mass of the body the enemy gives itself (kg).
    float mass = 1;
    bool isDead = false;
    bool haveSkin = false;
    engine::Ref<engine::Entity> newSkin;
    /// Pooled shot fired by AttackRange.
    engine::Ref<engine::Entity> projectile;
    /// Shot copied (not pooled) by SpawnBullet.
    engine::Ref<engine::Entity> projectile2;
    /// The hero's luck, copied by the spawner.
    float luck = 0;
    engine::Ref<engine::Entity> expDrop;
    engine::Ref<engine::Entity> expDropBig;
    engine::Ref<engine::Entity> expDropMedium;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::Entity> FloatingText_Damage;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// What the enemy chases (the hero); cleared on death.
    engine::Ref<engine::Entity> target;
    engine::Ref<Warrior> _Warrior;
    engine::Ref<GameManager> gm;
    /// Optional; its radius becomes 0 whenever the enemy is disabled.
    engine::Ref<engine::CircleShape> circleCollider2d;
    /// World units beyond which AddRigibody removes the body.
    float rangeRigi = 0;
    engine::Ref<Enemy_Effect> ef;
    /// Firing point of AttackRange; the enemy's own position when empty.
    engine::Ref<engine::Entity> atp;
    engine::Ref<engine::Entity> meat;
    bool canDropChestGold = false;
    engine::Ref<engine::Entity> chest;
    engine::Ref<engine::Entity> chest_Gold;
    bool isBoss = false;
    bool isFinalBoss = false;
    engine::Ref<engine::Entity> chestBoss;
    bool canmove = true;
    bool canattack = true;
    bool canFlip = true;
    /// Shield picture, broken and removed once the shield is used up.
    engine::Ref<engine::Entity> shield;
    bool canDropChest = false;
    /// The shared boss bar (bosses only).
    engine::Ref<HealthBar> healthBar;

    // ---- Enemy.cpp ----
    void Start() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;
    /// Animation events: AttackRange, SpawnBullet, DestroyGameobject, ChangeSkin, AddRigibody, Rigi,
    /// RestRigi.
    bool CallOperation(std::string_view name) override;

    // ---- EnemyMovement.cpp ----
    void PhysicsStep() override;
    /// Removes the body beyond `rangeRigi`, gives one back (rotation frozen) within it.
    void AddRigibody();
    /// Gravity scale 1.
    void Rigi();
    /// World gravity (0, 0) and gravity scale 0.
    void RestRigi();

    // ---- EnemyAttack.cpp ----
    void OnContactBegin(engine::Contact& collision) override;
    void OnSensorBegin(engine::Shape& other) override;
    /// Fires one pooled `projectile` at the target.
    void AttackRange();
    /// Copies one `projectile2` aimed at the target's position now and restarts the attack timer.
    void SpawnBullet();
    /// Back to the pool at once (end of a suicide explosion).
    void DestroyGameobject();

    // ---- EnemyDamage.cpp ----
    /// The damage entry point: rounds, rolls the hero's critical rate, shows the number, lowers the
    /// shield or health, and dies at 0. A dead enemy ignores further hits.
    void TakeDamge(float damage);

    // ---- EnemyDeath.cpp ----
    void Die();
    void Drop();
    /// Copies `newSkin` at the enemy's position.
    void ChangeSkin();

  private:
    // EnemyMovement.cpp
    void MoveAttack();
    void LookAtPlayer();
    /// Gives the enemy a gravity-free body of `mass` with rotation frozen.
    engine::Body* AddBody();
    // EnemyDamage.cpp
    void FloatingDamage(float amount, engine::Color color);
    // EnemyHitFlash.cpp
    void ChangeColorTakeDamage();
    engine::Routine EndFlashes();
    // EnemyDeath.cpp
    void SetUpBossBar();
    /// Takes `drop` from the pool at the enemy's position; nothing when it is empty.
    void TakeDrop(const engine::Ref<engine::Entity>& drop);

    /// Game times at which a running hit flash ends, oldest first; EndFlashes walks them.
    engine::Runtime<std::deque<double>> m_flashEnds;
    engine::Runtime<engine::RoutineId> m_flashRoutine;
};

} // namespace game
