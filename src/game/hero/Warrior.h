#pragma once
// The hero: one component for all seven classes. Definitions are split by concern:
// Warrior.cpp (creation, class selection, power-ups, set-up), WarriorMovement.cpp,
// WarriorDamage.cpp (hits, flash, lockout), WarriorTargeting.cpp (the nearest-enemy search),
// WarriorAttack.cpp (the attack frame), WarriorVolleys.cpp (the seven basic attacks), and the skill
// casting in skills/WarriorSkills.cpp and skills/WarriorSkillRoutines.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"

namespace engine {
class Animator;
class AnimatorController;
class Body;
class SpriteRenderer;
} // namespace engine

namespace game {

class LevelSystem;
class CharacterManager;
class SkillManager;
class SkillCardManager;
class JoystickInput;
class PlaysoundOnStart;
class GameManager;
class HealthBar;
class CheckTargets;
class Skill_Combo;

class Warrior : public engine::Behaviour<Warrior> {
  public:
    int32_t IDChar = 0;
    engine::Ref<LevelSystem> level;
    engine::Ref<CharacterManager> charm;
    engine::Ref<SkillManager> sk;
    engine::Ref<SkillCardManager> skm;
    /// The on-screen joystick (read only when `isMobile`).
    engine::Ref<JoystickInput> FloatingJoystick;
    engine::Ref<engine::Entity> JoyStick;
    bool isMobile = false;
    float baseDamage = 5;
    float CrititalRate = 0.2f;
    /// Units per second.
    float speed = 0;
    float maxSpeed = 0;
    float luck = 0;
    float curHealth = 0;
    float maxHealth = 0;
    int32_t armor = 0;
    float range = 15;
    float rangeSkill = 5;
    int32_t countProjectile = 0;
    bool canAttackPoison = false;
    float damagePoison = 0;
    /// Seconds.
    float timeBtwShots = 0;
    float startTimeBtwShots = 0;
    std::vector<engine::Ref<engine::Entity>> projectiles;
    std::vector<engine::Ref<engine::Entity>> projectilesMage;
    engine::Ref<engine::Entity> projectile;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;
    /// The enemy being attacked, or empty.
    engine::Ref<engine::Entity> target;
    std::vector<engine::Ref<engine::Entity>> enemies;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Entity> menuUpgrade;
    engine::Ref<engine::Animator> ani;
    engine::Vec2 movement;
    engine::Ref<engine::Body> rb;
    engine::Ref<HealthBar> healthBar;
    engine::Ref<engine::Entity> attackPoint;
    engine::Ref<game::CheckTargets> CheckTargets;
    engine::Ref<Skill_Combo> skill_Combo;
    /// Clip names; not used.
    std::vector<std::string> shoot;
    engine::Vec3 shadowClone;
    bool FaceRight = false;
    int32_t enemyAvailable = 0;
    /// Hits are dropped while true: the red flash, or a revive's grace time.
    bool isTakedamage = false;
    /// Hits are dropped while true: the short lockout after a hit.
    bool canTakedamage = false;
    /// Floating-number template for the hero's own damage.
    engine::Ref<engine::Entity> t_damage;
    engine::Vec2 MoveDirection;
    bool isWarrior = false;
    bool isBoomMan = false;
    bool isArcher = false;
    bool isRogue = false;
    bool isMage = false;
    bool isArbelist = false;
    bool isPlagueDoctor = false;
    /// One controller per class, indexed by IDChar.
    std::vector<std::shared_ptr<const engine::AnimatorController>> animators;

    // ---- Warrior.cpp ----
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void AfterFrame() override;
    /// Class table, then the permanent power-ups.
    void SlectCharacter();
    void UpdateHealthBar();
    bool CallOperation(std::string_view name) override;

    // ---- WarriorMovement.cpp ----
    void MoveMent();
    void PhysicsStep() override;

    // ---- WarriorDamage.cpp ----
    /// Every hit on the hero; armor and the hit window apply.
    void TakeDamage(int32_t damage);
    /// The red flash (0.15 s).
    engine::Routine ChangeColorTakeDamage();
    /// The lockout (0.1 s).
    engine::Routine TakeDamge();

    // ---- WarriorTargeting.cpp ----
    /// Every 0.1 s: the nearest "Enemy" within `range` becomes the target (none beyond it); with no
    /// tagged enemy at all the target stays.
    void UpdateTarget();

    // ---- WarriorAttack.cpp (the attack frame) ----
    /// Each frame: with a target, the class's volley once per interval while it is in reach, then Skill().
    void CharacterAttack();

    // ---- skills/WarriorSkills.cpp, skills/WarriorSkillRoutines.cpp (skill casting) ----
    void Skill();
    void SkillMagnet();
    void Skill_Eball();
    engine::Routine SpawnShuiken();
    engine::Routine SpawnSwordIce();
    engine::Routine SpawnBoom();
    engine::Routine SpawnArrow();
    // ---- skills/AreaSkillCasts.cpp ----
    void SkillFireShield();
    // ---- skills/OrbitSkillCasts.cpp ----
    void DestroyEball();
    void Skill_GhostSword();
    engine::Routine SpawnGhostSword();

    // ---- WarriorVolleys.cpp: one volley of `countProjectile` shots at `target`; shot i aims at the
    // target shifted by (i, i) ----
    void Attack();
    void BoomMan_Attack();
    void Archer_Attack();
    void RogueAttack();
    void Mage_Attack();
    void Arbelist_Attack();
    void PlagueDoctor_Attack();
    /// The smaller of `countSkill` and the number of enemies listed in reach by `CheckTargets` (0
    /// without an area). `tmp` is not used.
    int32_t TargetTemp(int32_t countSkill, int32_t tmp);

  private:
    void ApplyClassRow();
    void ApplyPowerUps();
};

} // namespace game
