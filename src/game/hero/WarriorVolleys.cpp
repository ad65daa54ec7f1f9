// The seven basic attacks. Speeds and lifetimes here are the classes' own rules, not tuning: the
// projectiles' looks, sizes and fuses live with their templates in content/heroes.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/hero/CheckTargets.h"
#include "game/hero/Warrior.h"
#include "game/hero/attacks/Archer_Bullet.h"
#include "game/hero/attacks/BL_SwordIce.h"
#include "game/hero/attacks/Boom.h"
#include "game/hero/attacks/Bullet.h"
#include "game/hero/attacks/Bullet_Mage.h"
#include "game/hero/attacks/Bullet_Poison.h"
#include "game/hero/attacks/Bullet_Slash.h"
#include "game/hero/attacks/Toxic_Bottle.h"

namespace game {

namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec3;

constexpr float kShotSpeed = 15;  // arrows, daggers, bolts, bottles
constexpr float kSwordSpeed = 50; // ice swords
constexpr float kShotLife = 5;    // s before a pooled arrow, dagger or bolt goes back
constexpr float kBottleLife = 7;  // s before a bottle that met no enemy goes back

/// Projectile i aims at the target shifted by i along both axes.
Vec3 Aim(Vec3 target, int i) {
    return {target.x + static_cast<float>(i), target.y + static_cast<float>(i), target.z};
}

/// Velocity along the unit vector to `to` (zero when the points nearly coincide), and a turn by its
/// angle on top of the rotation the shot was made with.
void Launch(Entity& shot, Vec3 from, Vec3 to, float speed) {
    const Vec2 dir = (to - from).xy().Normalized();
    if (auto* body = shot.Get<engine::Body>()) body->SetVelocity(dir * speed);
    shot.transform.Rotate({0, 0, std::atan2(dir.y, dir.x) * engine::kRad2Deg});
}

/// The poison item rides on the shot's Bullet_Poison.
void ArmPoison(const Warrior& w, Entity& shot) {
    if (!w.canAttackPoison) return;
    if (auto* poison = shot.Get<Bullet_Poison>()) {
        poison->canBulletPoison = true;
        poison->damage = w.damagePoison;
    }
}

void TriggerAttack(const Warrior& w) {
    if (auto* a = w.ani.Get(); a && a->Controller()) a->SetTrigger("Attack");
}

/// The class projectile to fire, or null (with a warning) when there is none or nothing to aim at.
Entity* Template(const Warrior& w) {
    if (!w.target) return nullptr; // a volley is only ever fired at a target
    Entity* t = w.projectile.Get();
    if (!t) engine::log::WarnOnce("Warrior.projectile", "hero: no basic-attack projectile to fire");
    return t;
}

float Share(const Warrior& w, int i) {
    return w.baseDamage / static_cast<float>(i + 1);
}

/// The swing animations of the Warrior and the Rogue play once per attack interval.
class SwingSpeed {
  public:
    explicit SwingSpeed(const Warrior& w) : m_animator(w.ani.Get()) {
        if (m_animator) m_animator->speed = 1 / w.startTimeBtwShots;
    }
    ~SwingSpeed() {
        if (m_animator) m_animator->speed = 1;
    }
    SwingSpeed(const SwingSpeed&) = delete;
    SwingSpeed& operator=(const SwingSpeed&) = delete;

  private:
    engine::Animator* m_animator;
};

/// Takes `countProjectile` pooled copies of the class projectile at the hero, hands each to
/// `setUp(shot, i)` and launches it at shot i's aim point.
template <class SetUp> void FirePooled(Warrior& w, float speed, SetUp&& setUp) {
    Entity* tpl = Template(w);
    if (!tpl) return;
    const Vec3 from = w.transform().Position(), at = w.target->transform.Position();
    for (int i = 0; i < w.countProjectile; ++i) {
        Entity* shot = w.world().pool().Take(tpl, from, tpl->transform.Rotation());
        if (!shot) continue;
        setUp(*shot, i);
        Launch(*shot, from, Aim(at, i), speed);
    }
}

} // namespace

void Warrior::Attack() {
    SwingSpeed swing(*this);
    TriggerAttack(*this);
    Entity* tpl = Template(*this);
    if (!tpl) return;
    const Vec3 at = target->transform.Position();
    for (int i = 0; i < countProjectile; ++i) {
        Entity* shot = world().pool().Take(tpl, transform().Position(), tpl->transform.Rotation());
        if (!shot) continue;
        if (auto* slash = shot->Get<Bullet_Slash>()) {
            const auto d = static_cast<float>(i);
            slash->target = at + Vec3{d, d, d};
            slash->damage = Share(*this, i);
        }
        ArmPoison(*this, *shot);
    }
}

void Warrior::BoomMan_Attack() {
    Entity* tpl = Template(*this);
    if (!tpl) return;
    const Vec3 at = target->transform.Position();
    for (int i = 0; i < countProjectile; ++i) {
        Entity* bomb = world().Clone(tpl, transform().Position(), tpl->transform.Rotation());
        if (auto* boom = bomb->Get<Boom>()) {
            const Vec3 aim = Aim(at, i);
            boom->target = {aim.x, aim.y, 0};
            boom->damage = boom->damage + Share(*this, i);
        }
        ArmPoison(*this, *bomb);
    }
}

void Warrior::Archer_Attack() {
    TriggerAttack(*this);
    FirePooled(*this, kShotSpeed, [this](Entity& shot, int i) {
        if (auto* arrow = shot.Get<Archer_Bullet>()) arrow->damage += Share(*this, i);
        world().pool().Return(&shot, kShotLife);
        ArmPoison(*this, shot);
    });
}

void Warrior::RogueAttack() {
    SwingSpeed swing(*this);
    TriggerAttack(*this);
    FirePooled(*this, kShotSpeed, [this](Entity& shot, int i) {
        if (auto* dagger = shot.Get<Bullet>()) dagger->damage += Share(*this, i);
        world().pool().Return(&shot, kShotLife);
        ArmPoison(*this, shot);
    });
}

void Warrior::Mage_Attack() {
    TriggerAttack(*this);
    if (!target) return;
    if (projectilesMage.empty()) {
        engine::log::WarnOnce("Warrior.projectilesMage", "hero: the Mage has no bolts to fire");
        return;
    }
    const Vec3 from = transform().Position(), at = target->transform.Position();
    const int kinds = static_cast<int>(projectilesMage.size());
    for (int i = 0; i < countProjectile; ++i) {
        Entity* tpl = projectilesMage[static_cast<size_t>(world().random().Range(0, kinds))].Get();
        Entity* bolt = tpl ? world().pool().Take(tpl, from, engine::Quat::Identity()) : nullptr;
        if (!bolt) continue;
        if (auto* mage = bolt->Get<Bullet_Mage>()) mage->damage = baseDamage;
        Launch(*bolt, from, Aim(at, i), kShotSpeed);
        world().pool().Return(bolt, kShotLife);
        ArmPoison(*this, *bolt);
    }
}

void Warrior::Arbelist_Attack() {
    TriggerAttack(*this);
    FirePooled(*this, kSwordSpeed, [this](Entity& shot, int) {
        if (auto* sword = shot.Get<BL_SwordIce>()) {
            sword->damage = baseDamage;
            sword->timeDestroy = 0.2f / startTimeBtwShots;
        }
        ArmPoison(*this, shot);
    });
}

// A bottle asks for its own return only in its first life; a reused one that met no enemy would fly
// on for ever, so every throw asks for the return its first life gets.
void Warrior::PlagueDoctor_Attack() {
    TriggerAttack(*this);
    FirePooled(*this, kShotSpeed, [this](Entity& shot, int) {
        if (auto* bottle = shot.Get<Toxic_Bottle>()) bottle->damage = baseDamage / 1.5f;
        world().pool().Return(&shot, kBottleLife);
    });
}

int32_t Warrior::TargetTemp(int32_t countSkill, int32_t) {
    const game::CheckTargets* area = CheckTargets.Get();
    const auto inReach = area ? static_cast<int32_t>(area->Enemies.size()) : 0;
    return countSkill < inReach ? countSkill : inReach;
}

} // namespace game
