/*
 * Casts, while the hero has a target, the skills that land on enemies or burst from the muzzle.
 * Start caches the hero, the skill table and the skill range, and Skill then runs the casts in a
 * fixed order. Bottles, fire patches and beams are each gated by a learnt flag and a cooldown in
 * the shared table, which is restarted here but not counted down here. Their objects come from the
 * world's pool, so per-cast values are written after the copy is taken.
 */
#include "game/skills/SpawnSkill.h"

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "game/hero/attacks/Toxic_Bottle.h"
#include "game/skills/SkillCast.h"
#include "game/skills/SkillManager.h"
#include "game/skills/area/AreaSkillCasts.h"
#include "game/skills/combo/Skill_Combo.h"
#include "game/skills/orbit/OrbitSkillCasts.h"
#include "game/skills/strike/Skill_Fire.h"
#include "game/skills/strike/Skill_Kameha.h"

namespace game {

namespace {
using engine::Entity;
constexpr float kBottleFlight = 2; // velocity factor: the bottle reaches the enemy's spot in 0.5 s
constexpr float kBottleLife = 5;   // s before the pool takes a bottle back
constexpr float kFireWithMolotov = 1.5f;
} // namespace

void SpawnSkill::Start() {
    sk = Get<SkillManager>();
    warrior = Get<Warrior>();
    skill_Combo = Get<Skill_Combo>();
    checkTargets = entity().FindInChildren<game::CheckTargets>();
    // Copied once: Fire and the tornado, wisp and ice casts keep this range, while Kameha reads
    // the hero's current one.
    if (warrior) rangeSkill = warrior->rangeSkill;
}

// In the cast order; each turn checks its own timer and ranges.
void SpawnSkill::Skill() {
    Warrior* w = warrior.Get();
    SkillManager* s = sk.Get();
    // The casts below take references and measure to the target, so all three must exist before
    // the first one runs.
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
    Entity* tpl = s.ToxicBottle.Get();
    const engine::Vec3 from = transform().Position();
    for (int i = 0; i < s.count_singed; ++i) {
        Entity* enemy = cast::EnemyAt(w, i);
        if (!enemy || !tpl) continue;
        Entity* go = world().pool().Take(tpl, from, engine::Quat::Identity());
        if (auto* body = go->Get<engine::Body>())
            body->SetVelocity((enemy->transform.Position() - from).xy() * kBottleFlight);
        if (auto* bottle = go->Get<Toxic_Bottle>()) {
            // A base damage of 30 with damage_singed at 5 gives 10 + 5 = 15.
            bottle->damage = w.baseDamage / 3 + s.damage_singed;
            bottle->poisonStack = s.poisonStack;
            bottle->poisonLimit = s.poisonLimit;
        }
        world().pool().Return(go, kBottleLife);
        s.cd_Singed = s.cd_Start_Singed;
    }
}

void SpawnSkill::Fire(Warrior& w, SkillManager& s) {
    if (s.timeSkillFire > 0 || !s.isSkillFire || cast::TargetDistance(w) > rangeSkill ||
        cast::EnemiesInRange(w) == 0)
        return;
    // Restarted before the template and enemies are looked up, so a cast that places nothing still
    // costs its cooldown, unlike Singed.
    s.timeSkillFire = s.startTimeFire;
    Entity* tpl = s.Fire.Get();
    for (int i = 0; tpl && i < s.countFire; ++i) {
        Entity* enemy = cast::EnemyAt(w, i);
        if (!enemy) continue;
        Entity* go = world().pool().Take(tpl, enemy->transform.Position(), engine::Quat::Identity());
        if (auto* patch = go->Get<Skill_Fire>(); patch && s.isFreeFire) patch->Scale(0, kFireWithMolotov);
    }
}

void SpawnSkill::Kameha(Warrior& w, SkillManager& s) {
    if (s.timeSkillKameha > 0 || !s.isSkillKameha || cast::TargetDistance(w) > w.rangeSkill) return;
    s.timeSkillKameha = s.startTimeKameha;
    Entity* tpl = s.Kameha.Get();
    // Stops a count below 1 before AngleStep sees it; the loop below needs a step above 0 to reach
    // 360.
    if (!tpl || s.countKameha < 1) return;
    engine::Transform& muzzle = cast::Muzzle(w);
    const float facing = cast::FacingSign(w);
    const int step = cast::AngleStep(s.countKameha);
    // A step of 90 gives beams at 0, 90, 180 and 270 degrees from the muzzle's rotation.
    for (int a = 0; a < 360; a += step) {
        Entity* go = world().pool().Take(tpl, muzzle.Position(),
                                         cast::Turned(muzzle.Rotation(), static_cast<float>(a)));
        // Writes the whole scale, so a pooled beam does not keep the mirroring of its last use.
        go->transform.SetLocalScale({facing, 1, 1});
        if (auto* beam = go->Get<Skill_Kameha>()) beam->damage = w.baseDamage;
    }
}

} // namespace game
