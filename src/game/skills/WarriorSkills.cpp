// The hero's skill pass: each frame with a target, every learnt skill whose timer has run out and
// whose range holds fires once and restarts its timer. Longer casts hand over to timed routines
// (WarriorSkillRoutines.cpp); area and orbiting skills cast from AreaSkillCasts/OrbitSkillCasts.
#include "engine/core/World.h"
#include "game/hero/attacks/BL_SwordIce.h"
#include "game/pets/CompanionCasts.h"
#include "game/skills/SkillCast.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillRoutines.h"
#include "game/skills/area/AreaSkillCasts.h"
#include "game/skills/combo/Skill_Combo.h"
#include "game/skills/orbit/OrbitSkillCasts.h"
#include "game/skills/strike/Skill_FireSlash.h"
#include "game/skills/strike/Skill_Thunder.h"

namespace game {

namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec3;

constexpr float kSwordIceReach = 10; // whatever the hero's ranges
constexpr float kSwordIceSpeed = 50;
constexpr float kWaterSpeed = 10;

// A timer counts as run out at exactly 0 as well as below it.
bool Ready(float timer, bool learnt) {
    return learnt && timer <= 0;
}

// Fires one sword at the target and, when the combo is owned and its last volley has finished,
// also starts the ring of swords. Needs a live target, which Warrior::Skill has checked.
void CastSwordIce(Warrior& w, SkillManager& sk) {
    Entity* tpl = sk.SwordIce.Get();
    Entity* proj = w.projectile.Get();
    const Vec3 from = w.transform().Position();
    const Vec2 dir = cast::Direction(from, w.target->transform.Position());
    // The sword's aim is turned on top of the projectile's rotation when the hero has one,
    // otherwise from no rotation.
    const engine::Quat base = proj ? proj->transform.Rotation() : engine::Quat::Identity();
    if (Entity* go =
            tpl ? w.world().pool().Take(tpl, from, cast::Turned(base, cast::AimAngle(dir))) : nullptr) {
        if (auto* sword = go->Get<BL_SwordIce>()) {
            sword->damage = w.baseDamage + sk.damage_SwordIce;
            sword->timeDestroy = sk.timeDestroy_SwordIce;
            sword->timeSlow = sk.timeSlow_SwordIce;
            sword->isCombo = false; // a sword back from a combo volley must fly by its velocity again
        }
        if (auto* body = go->Get<engine::Body>()) body->SetVelocity(dir * kSwordIceSpeed);
    }
    sk.cd_SwordIce = sk.cd_Start_SwordIce;
    if (cast::Owns(w, &Skill_Combo::isComboSwordIce) && sk.combo_SwordIce_isReady) {
        // Cleared before the routine starts and raised again only at the end of SpawnSwordIce, so
        // casts made meanwhile fire just the single sword.
        sk.combo_SwordIce_isReady = false;
        w.StartRoutine(w.SpawnSwordIce());
    }
}

void CastWater(Warrior& w, SkillManager& sk) {
    // Restarted first, so a missing template costs the cooldown too instead of being tried again
    // next frame.
    sk.timeWater = sk.startTimeWater;
    Entity* tpl = sk.Water.Get();
    if (!tpl) return;
    const Vec3 from = w.transform().Position();
    const Vec2 dir = cast::Direction(from, w.target->transform.Position());
    Entity* ball = w.world().Clone(tpl, from, engine::Quat::Identity());
    if (auto* body = ball->Get<engine::Body>()) body->SetVelocity(dir * kWaterSpeed);
    ball->transform.Rotate({0, 0, cast::AimAngle(dir)});
}

void CastThunder(Warrior& w, SkillManager& sk) {
    // Caps the strikes at the enemies in range: a countThunder of 5 with 2 enemies gives 2
    // strikes, and with none the loop does not run though the timer still restarts.
    sk.tmp_countThunder = std::min(sk.countThunder, cast::EnemiesInRange(w));
    sk.timeSkillThunder = sk.startTimeSkillThunder;
    Entity* tpl = sk.Thunder.Get();
    if (!tpl) return;
    for (int i = 0; i < sk.tmp_countThunder; ++i) {
        Entity* enemy = cast::EnemyAt(w, i);
        if (!enemy) continue;
        Entity* go = w.world().pool().Take(tpl, enemy->transform.Position(), engine::Quat::Identity());
        if (auto* strike = go ? go->Get<Skill_Thunder>() : nullptr)
            strike->damage = w.baseDamage + sk.damageThunder;
    }
}

void CastFireSlash(Warrior& w, SkillManager& sk) {
    sk.cd_FireSlash = sk.cdStart_FireSlash;
    Entity* tpl = sk.FireSlash.Get();
    if (!tpl) return;
    // Read once, so all blades of this cast share one aim even though they are created one by one.
    const Vec3 at = w.target->transform.Position();
    for (int i = 0; i < sk.countFireSlash; ++i) {
        Entity* go = w.world().Clone(tpl, w.transform().Position(), engine::Quat::Identity());
        if (auto* blade = go->Get<Skill_FireSlash>()) {
            blade->Damage(w.baseDamage + sk.DamageFireSlash);
            const auto d = static_cast<float>(i);
            // Spreads the aims by 1 on every axis per blade: a target at (4, 2, 0) gives (4, 2,
            // 0), (5, 3, 1), (6, 4, 2). The first blade goes for the target itself.
            blade->SetTarget(at + Vec3{d, d, d});
        }
    }
}

} // namespace

// Runs down the skills in a fixed order and lets any number of them fire in the same frame, since
// none excludes another. Direct casts restart their own timers; for the ones handed to a routine
// the timer is restarted here.
void Warrior::Skill() {
    SkillManager* table = sk.Get();
    if (!table || !target) return;
    SkillManager& s = *table;
    // Measured once and shared by the distance checks below, so they all judge the same position
    // of the target.
    const float d = cast::TargetDistance(*this);
    if (Ready(s.timeSkillShuriken, s.isSkillShuriken) && cast::EnemiesInRange(*this) > 0) {
        StartRoutine(SpawnShuiken());
        // Restarted when the volley starts, not when it ends, so a volley longer than its cooldown
        // can overlap the next. The same holds for the other routines started here.
        s.timeSkillShuriken = s.startTimeShuriken;
    }
    // Uses a strict limit: a target at exactly 10 is out of reach, while the `range` and
    // `rangeSkill` checks below accept their limit.
    if (Ready(s.cd_SwordIce, s.isSwordIce) && d < kSwordIceReach) CastSwordIce(*this, s);
    if (Ready(s.timeWater, s.isSkillWater)) CastWater(*this, s);
    if (Ready(s.timeBoom, s.isSkillBoom) && d <= range) {
        StartRoutine(SpawnBoom());
        s.timeBoom = s.startTimeBoom;
    }
    if (Ready(s.cd_Freefire, s.isFreeFire) && d <= rangeSkill) {
        StartRoutine(skill_cast::FreFire(*this));
        s.cd_Freefire = s.cd_Start_Freefire;
    }
    if (Ready(s.timeSkillThunder, s.isSkillThunder) && d <= rangeSkill) CastThunder(*this, s);
    if (Ready(s.cd_Giao, s.isSpear) && d <= rangeSkill) {
        StartRoutine(skill_cast::SkillGiao(*this));
        s.cd_Giao = s.cd_Start_Giao;
    }
    // Like the water ball and the light arrows, rain has no distance check; having a target is
    // enough.
    if (Ready(s.cd_Rain, s.isRain)) {
        StartRoutine(skill_cast::SkillRain(*this));
        s.cd_Rain = s.cd_Start_Rain;
    }
    if (Ready(s.cd_Clone, s.isClone) && d <= rangeSkill) {
        StartRoutine(skill_cast::SpawnClone(*this));
        s.cd_Clone = s.cd_Start_Clone;
    }
    if (Ready(s.cd_Slash, s.isSkillSlash) && d <= rangeSkill) {
        StartRoutine(skill_cast::SkillSlash(*this));
        s.cd_Slash = s.cd_StartSlash;
    }
    if (Ready(s.timeSkillLightArrow, s.isSkillLightArrow)) {
        StartRoutine(SpawnArrow());
        s.timeSkillLightArrow = s.startTimeLightArrow;
    }
    if (Ready(s.cd_FireSlash, s.isSkillFireSlash) && d <= range) CastFireSlash(*this, s);
    // The last five are called on every pass that gets this far, with no timer or range check
    // here; SkillFireShield, for one, must also run when its ring has to be hidden.
    skill_cast::Bubble(*this, s);
    SkillFireShield();
    skill_cast::SkillSkull(*this, s);
    skill_cast::SkillQueen(*this, s);
    Skill_GhostSword();
}

// Switches the magnet object on once the skill is learnt and leaves it on; nothing here turns it
// off. Later calls do nothing while it is active.
void Warrior::SkillMagnet() {
    SkillManager* table = sk.Get();
    if (!table || !table->isMagnet) return;
    if (Entity* magnet = table->Magnet.Get(); magnet && !magnet->IsSelfActive()) magnet->Activate(true);
}

} // namespace game
