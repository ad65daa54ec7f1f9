/*
 * Gives the hero's targeted skills one turn per frame, in a fixed order and only while the hero
 * has a target. Start gathers the neighbouring components and copies the skill range. Each cast
 * defined here then checks its timer and learnt flag in the shared table, restarts the timer and
 * takes its objects from the pool. Values are written after the take, because a pooled object may
 * reset itself when it is enabled.
 */
#include "game/skills/SpawnSkill.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/skills/AreaSkillCasts.h"
#include "game/skills/OrbitSkillCasts.h"
#include "game/skills/SkillCast.h"
#include "game/skills/SkillManager.h"
#include "game/skills/Skill_Combo.h"
#include "game/skills/Skill_Fire.h"
#include "game/skills/Skill_Kameha.h"
#include "game/skills/Toxic_Bottle.h"

namespace game {

namespace {
using engine::GameObject;
constexpr float kBottleFlight = 2;  // velocity factor: the bottle reaches the enemy's spot in 0.5 s
constexpr float kBottleLife = 5;    // s before the pool takes a bottle back
constexpr float kFireWithMolotov = 1.5f;
} // namespace

void SpawnSkill::Start() {
    sk = GetComponent<SkillManager>();
    warrior = GetComponent<Warrior>();
    skill_Combo = GetComponent<Skill_Combo>();
    checkTargets = gameObject().GetComponentInChildren<game::CheckTargets>();
    if (warrior) rangeSkill = warrior->rangeSkill;
}

// In the cast order; each turn checks its own timer and ranges.
void SpawnSkill::Skill() {
    Warrior* w = warrior.Get();
    SkillManager* s = sk.Get();
    if (!w || !s || !w->target) return;
    Singed(*w, *s);
    skill_cast::Statikk(*w, *s, transform().Position());
    Fire(*w, *s);
    Kameha(*w, *s);
    skill_cast::CastTornado(*w, *s, rangeSkill);
    skill_cast::CastWisp(*w, *s, rangeSkill);
    skill_cast::CastIce(*w, *s, rangeSkill);
}

// The timer restarts only with a bottle thrown, so a cast with nobody in reach tries again next frame.
void SpawnSkill::Singed(Warrior& w, SkillManager& s) {
    if (!s.isSinged || s.cd_Singed > 0) return;
    GameObject* tpl = s.ToxicBottle.Get();
    const engine::Vec3 from = transform().Position();
    for (int i = 0; i < s.count_singed; ++i) {
        GameObject* enemy = cast::EnemyAt(w, i);
        if (!enemy || !tpl) continue;
        GameObject* go = world().pool().Take(tpl, from, engine::Quat::Identity());
        // The speed grows with the distance, so the flight time stays the same: an enemy 6 units
        // away gives a speed of 12, and one 10 away gives 20, both 0.5 s.
        if (auto* body = go->GetComponent<engine::Rigidbody2D>())
            body->SetVelocity((enemy->transform.Position() - from).xy() * kBottleFlight);
        if (auto* bottle = go->GetComponent<Toxic_Bottle>()) {
            // The bottle's OnEnable sets its damage to 0, so this has to follow the take. A base
            // damage of 30 with a table bonus of 5 gives 30 / 3 + 5 = 15.
            bottle->damage = w.baseDamage / 3 + s.damage_singed;
            bottle->poisonStack = s.poisonStack;
            bottle->poisonLimit = s.poisonLimit;
        }
        world().pool().Return(go, kBottleLife);
        s.cd_Singed = s.cd_Start_Singed;
    }
}

void SpawnSkill::Fire(Warrior& w, SkillManager& s) {
    if (s.timeSkillFire > 0 || !s.isSkillFire || cast::TargetDistance(w) > rangeSkill || cast::EnemiesInRange(w) == 0)
        return;
    // Unlike Singed, the timer restarts before a patch is placed, so a missing template or an
    // empty enemy slot still spends the cast.
    s.timeSkillFire = s.startTimeFire;
    GameObject* tpl = s.Fire.Get();
    for (int i = 0; tpl && i < s.countFire; ++i) {
        GameObject* enemy = cast::EnemyAt(w, i);
        if (!enemy) continue;
        GameObject* go = world().pool().Take(tpl, enemy->transform.Position(), engine::Quat::Identity());
        if (auto* patch = go->GetComponent<Skill_Fire>(); patch && s.isFreeFire) patch->Scale(0, kFireWithMolotov);
    }
}

void SpawnSkill::Kameha(Warrior& w, SkillManager& s) {
    // This reads the hero's live range, while Fire compares with the copy made in Start.
    if (s.timeSkillKameha > 0 || !s.isSkillKameha || cast::TargetDistance(w) > w.rangeSkill) return;
    s.timeSkillKameha = s.startTimeKameha;
    GameObject* tpl = s.Kameha.Get();
    // The count divides 360 below, so anything under 1 must leave here; the timer has restarted by
    // then.
    if (!tpl || s.countKameha < 1) return;
    engine::Transform& muzzle = cast::Muzzle(w);
    const float facing = cast::FacingSign(w);
    // The beams leave the muzzle together, spread around the circle: a count of 4 gives a step of
    // 90 and the angles 0, 90, 180 and 270.
    for (int a = 0; a < 360; a += 360 / s.countKameha) {
        GameObject* go = world().pool().Take(tpl, muzzle.Position(), cast::Turned(muzzle.Rotation(), static_cast<float>(a)));
        go->transform.SetLocalScale({facing, 1, 1});
        if (auto* beam = go->GetComponent<Skill_Kameha>()) beam->damage = w.baseDamage;
        // A count above 360 rounds the step down to 0; leaving after the first beam keeps the loop
        // from running forever.
        if (360 / s.countKameha == 0) break;
    }
}

} // namespace game
