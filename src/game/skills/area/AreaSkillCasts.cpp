// The lingering skills' casts: where their objects appear and what each receives from the table.
#include "game/skills/area/AreaSkillCasts.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "game/skills/SkillCast.h"
#include "game/skills/SkillManager.h"
#include "game/skills/area/FreeFire.h"
#include "game/skills/area/Skill_FireShield.h"
#include "game/skills/area/Skill_Ice_OR.h"
#include "game/skills/area/Skill_Tornado.h"
#include "game/skills/area/Skill_Wisp.h"
#include "game/skills/combo/Skill_Combo.h"

namespace game {

namespace {

using engine::Entity;
using engine::Quat;
using engine::Vec3;

constexpr float kDropHeight = 20;      // bottles fall from this far above the hero
constexpr int kThrowReach = 6;         // landing points within this of the hero
constexpr float kThrowWait = 0.3f;     // s between two bottles
constexpr int kComboBottles = 2;       // extra bottles with the Molotov combo
constexpr float kComboOrbit = 7;       // radius of the combo tornadoes' circle
constexpr float kComboTurnSpeed = 100; // degrees per second

bool Ready(float timer, bool learnt) {
    return learnt && timer <= 0;
}

// Drops one bottle from above the hero toward a random point near it, not toward an enemy. `tpl`
// must not be null, which FreFire checks before each call.
void DropBottle(Warrior& w, SkillManager& s, Entity* tpl) {
    engine::Random& random = w.world().random();
    const int p = random.Range(-kThrowReach, kThrowReach);
    const int q = random.Range(-kThrowReach, kThrowReach);
    const Vec3 hero = w.transform().Position();
    Entity* go = w.world().pool().Take(tpl, hero + Vec3{0, kDropHeight, 0}, Quat::Identity());
    if (auto* bottle = go->Get<FreeFire>()) {
        bottle->MoveToEnemy(hero.x + static_cast<float>(q), hero.y + static_cast<float>(p), hero.z);
        // A base damage of 30 with DamageFreefire at 5 gives 10 + 5 = 15.
        bottle->damage = w.baseDamage / 3 + s.DamageFreefire;
        bottle->timeDestroy = static_cast<float>(s.time_FreeFire);
    }
    // Uses the same time as the bottle's own timeDestroy, and is also reached by a copy without a
    // FreeFire component, so that one goes back to the pool too.
    w.world().pool().Return(go, static_cast<float>(s.time_FreeFire));
}

// Values shared by the plain and the circling tornadoes; the orbit fields are set by
// CircleTornadoes alone.
void ArmTornado(Warrior& w, SkillManager& s, Skill_Tornado& t) {
    t.SlowSpeed = s.slowSpeedTornado;
    t.timeSlow = s.timeSlowTornado;
    t.damage = w.baseDamage + s.damageTornado;
}

// The combo's tornadoes ride the electric balls' holder and list, so they go when the balls go.
void CircleTornadoes(Warrior& w, SkillManager& s, Entity* tpl) {
    const Vec3 hero = w.transform().Position();
    for (int i = 0; i < s.countTornado; ++i) {
        // Splits the full circle evenly: 4 tornadoes stand at 0, 90, 180 and 270 degrees, that is
        // at (7, 0), (0, 7), (-7, 0) and (0, -7) from the hero. The loop does not run for a count
        // of 0, so there is no division by it.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(s.countTornado);
        const Vec3 at = hero + Vec3{std::cos(angle), std::sin(angle), 0} * kComboOrbit;
        Entity* go = w.world().pool().Take(tpl, at, Quat::Identity());
        if (auto* t = go->Get<Skill_Tornado>()) {
            ArmTornado(w, s, *t);
            t->player = &w.entity();
            t->speed = kComboTurnSpeed;
            t->combo = true;
        }
        s.slot_EBalls.emplace_back(go);
        if (Entity* slot = s.slot_eball.Get()) go->transform.SetParent(&slot->transform);
    }
}

} // namespace

// Drives the shield ring from one timer that runs on below zero. With startTimeFireShield at 5 and
// cdFireShield at -3, the ring is lit from 5 down to 0, hidden from 0 to -3, and then the timer
// goes back to 5.
void Warrior::SkillFireShield() {
    SkillManager* s = sk.Get();
    Entity* ring = s ? s->FireShield.Get() : nullptr;
    if (!s || !ring) return;
    if (s->isSkillFireShield && s->timeFireShield > 0) {
        if (!ring->IsSelfActive()) ring->Activate(true);
        // Handed over on each pass while lit, not just on activation, so a change in base damage
        // reaches a ring that is already up.
        if (auto* shield = ring->Get<Skill_FireShield>()) shield->Damage(baseDamage + s->damageFireShield);
    }
    // Does not ask whether the skill is learnt, so an active ring is hidden in either case.
    if (s->timeFireShield < 0 && ring->IsSelfActive()) ring->Activate(false);
    // Comes after the hiding step, so the ring lights up again on a later pass rather than in this
    // one.
    if (s->timeFireShield < s->cdFireShield) s->timeFireShield = s->startTimeFireShield;
}

namespace skill_cast {

engine::Routine FreFire(Warrior& w) {
    SkillManager* table = w.sk.Get();
    if (!table) co_return;
    const bool combo = cast::Owns(w, &Skill_Combo::isComboMolotov);
    // Bottle count and template are settled at the start: a count of 3 becomes 5 with the combo,
    // thrown over 4 * 0.3 = 1.2 s. Cards taken meanwhile change only what DropBottle reads, such
    // as damage and lifetime.
    const int n = table->count_Freefire + (combo ? kComboBottles : 0);
    const engine::Ref<Entity> tpl = combo ? table->firebolt_combo : table->firebolt;
    for (int i = 0; i < n; ++i) {
        SkillManager* s = w.sk.Get();
        // Both can vanish during the wait, so they are checked before each bottle.
        if (!s || !tpl) co_return;
        DropBottle(w, *s, tpl.Get());
        co_await engine::WaitSeconds(kThrowWait);
    }
}

void CastTornado(Warrior& w, SkillManager& s, float rangeSkill) {
    if (!Ready(s.timeSkillTornado, s.isSkillTornado) || cast::TargetDistance(w) > rangeSkill ||
        cast::EnemiesInRange(w) == 0)
        return;
    // Restarted before either branch, so the combo and plain casts share one cooldown and a
    // missing template still costs it.
    s.timeSkillTornado = s.startTimeSkillTornado;
    if (cast::Owns(w, &Skill_Combo::isComboTornado)) {
        if (Entity* tpl = s.Tornado_Como.Get()) CircleTornadoes(w, s, tpl);
        // The circle replaces the tornadoes on enemies; the two are not cast together.
        return;
    }
    Entity* tpl = s.Tornado.Get();
    for (int i = 0; tpl && i < s.countTornado; ++i) {
        Entity* enemy = cast::EnemyAt(w, i);
        // An index without an enemy is skipped, so fewer than countTornado may appear.
        if (!enemy) continue;
        Entity* go = w.world().pool().Take(tpl, enemy->transform.Position(), Quat::Identity());
        if (auto* t = go->Get<Skill_Tornado>()) ArmTornado(w, s, *t);
    }
}

void CastWisp(Warrior& w, SkillManager& s, float rangeSkill) {
    if (!Ready(s.cd_Wisp, s.isSkillWisp) || cast::TargetDistance(w) > rangeSkill ||
        cast::EnemiesInRange(w) == 0)
        return;
    s.cd_Wisp = s.cdStart_Wisp;
    Entity* tpl = s.Wisp.Get();
    for (int i = 0; tpl && i < s.countWisp; ++i) {
        Entity* enemy = cast::EnemyAt(w, i);
        if (!enemy) continue;
        Entity* go = w.world().Clone(tpl, enemy->transform.Position(), Quat::Identity());
        // The table's value alone; unlike the tornado's damage it does not grow with the hero's
        // base damage.
        if (auto* wisp = go->Get<Skill_Wisp>()) wisp->damage = s.damage_Wisp;
    }
}

void CastIce(Warrior& w, SkillManager& s, float rangeSkill) {
    // Checks only the distance to the target, not the number of enemies in range as the tornado
    // and wisp casts do.
    if (!Ready(s.cd_Ice, s.isIce) || cast::TargetDistance(w) > rangeSkill) return;
    s.cd_Ice = s.cd_Start_Ice;
    Entity* tpl = s.Ice.Get();
    for (int i = 0; tpl && i < s.count_Ice; ++i) {
        Entity* enemy = cast::EnemyAt(w, i);
        if (!enemy) continue;
        Entity* go = w.world().pool().Take(tpl, enemy->transform.Position(), Quat::Identity());
        auto* field = go->Get<Skill_Ice_OR>();
        if (!field) continue;
        field->RangeSlow = s.rangeIce;
        field->TimeSlow = s.TimeSlowIce;
        field->SpeedSlow = s.SpeedSlowIce;
        // Knowing the thunder skill also arms the ice field with strikes. Their damage uses the
        // same sum as CastThunder, but their number comes from count_Ice_Thunder.
        if (s.isSkillThunder) {
            field->countThunder = s.count_Ice_Thunder;
            field->isThunder = true;
            field->Damage = w.baseDamage + s.damageThunder;
        }
    }
}

} // namespace skill_cast
} // namespace game
