// Casting the orbiting, turret and chain skills: the electric balls' window (after every frame),
// the ghost sword volley and the bubble turrets (hero pass), the chain bolt (spawner).
#include "game/skills/orbit/OrbitSkillCasts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/skills/SkillCast.h"
#include "game/skills/SkillManager.h"
#include "game/skills/combo/Skill_Combo.h"
#include "game/skills/orbit/ElectricBall.h"
#include "game/skills/orbit/SkillCircle.h"
#include "game/skills/orbit/Statikk.h"

namespace game {

namespace {

using engine::Entity;
using engine::Vec3;

constexpr float kBallRing = 2.5f;
constexpr float kSwordRing = 1.5f;
constexpr float kStatikkLife = 1; // s before the pool takes a bolt back at the latest
constexpr float kStatikkFlight = 0.05f;
constexpr float kComboScale = 3;
constexpr float kComboTrailWidth = 4;
constexpr float kComboDamage = 1.3f;

/// Point i of `count` evenly spaced on a circle of `radius` around `centre`.
Vec3 OnRing(Vec3 centre, float radius, int i, int count) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
    return centre + Vec3{radius * std::cos(a), radius * std::sin(a), 0};
}

} // namespace

void Warrior::Skill_Eball() {
    SkillManager* table = sk.Get();
    if (!table) return;
    SkillManager& s = *table;
    if (s.isSkill_EBall && s.timeSkill_EBall > 0 && !s.activeSkill_EBall) {
        Entity* tpl = s.EBall.Get();
        Entity* holder = s.slot_eball.Get();
        for (int i = 0; tpl && i < s.countEBall; ++i) {
            Entity* go = world().Clone(tpl, OnRing(transform().Position(), kBallRing, i, s.countEBall),
                                       engine::Quat::Identity());
            s.slot_EBalls.emplace_back(go);
            if (auto* ball = go->Get<ElectricBall>()) {
                ball->target = &entity();
                ball->damage = s.damage_EBall + baseDamage;
                ball->id = i;
                ball->speed = s.speedEball;
                if (cast::Owns(*this, &Skill_Combo::isComboEBall)) ball->combo = true;
            }
            if (holder) go->transform.SetParent(&holder->transform, true);
        }
        s.activeSkill_EBall = true;
    }
    if (s.timeSkill_EBall < 0 && s.activeSkill_EBall) DestroyEball();
    if (s.timeSkill_EBall < s.cd_EBall) {
        s.activeSkill_EBall = false;
        s.timeSkill_EBall = s.startTime_EBall;
    }
}

// The list is emptied too: it would otherwise keep a dead entry for every ball of every window.
void Warrior::DestroyEball() {
    SkillManager* table = sk.Get();
    if (!table) return;
    for (const SkillManager::Obj& go : table->slot_EBalls)
        if (go) world().Destroy(go.Get());
    table->slot_EBalls.clear();
}

void Warrior::Skill_GhostSword() {
    SkillManager* table = sk.Get();
    if (!table) return;
    SkillManager& s = *table;
    if (s.timeSkill_GhostSword <= 0) s.activeSkill_GhostSword = true;
    if (s.isSkill_SoulSword && s.activeSkill_GhostSword) {
        s.activeSkill_GhostSword = false;
        StartRoutine(SpawnGhostSword());
        s.timeSkill_GhostSword = s.startTime_GhostSword;
    }
}

// Each volley walks only the swords it made: a volley still under way when the next one starts
// would otherwise send the newcomers off early, or leave them circling when its end empties the
// shared list.
engine::Routine Warrior::SpawnGhostSword() {
    std::vector<SkillManager::Obj> mine;
    for (int i = 0; sk && i < sk->countSword; ++i) {
        SkillManager& s = *sk;
        Entity* tpl = s.GhostSword.Get();
        if (!tpl) break;
        Entity* go = world().Clone(tpl, OnRing(transform().Position(), kSwordRing, i, s.countSword),
                                   engine::Quat::Identity());
        s.slot_swords.emplace_back(go);
        mine.emplace_back(go);
        if (auto* sword = go->Get<SkillCircle>()) {
            sword->circle = &entity();
            sword->damage = s.damage_GhostSword + baseDamage;
        }
        if (Entity* holder = s.slot_sword.Get()) go->transform.SetParent(&holder->transform, true);
        co_await engine::WaitSeconds{0.1f};
    }
    for (const SkillManager::Obj& go : mine) {
        if (auto* sword = go ? go->Get<SkillCircle>() : nullptr) {
            sword->canmove = true;
            if (auto* a = sword->Get<engine::Animator>()) a->SetTrigger("Attack");
        }
        co_await engine::WaitFrame{};
    }
    for (const SkillManager::Obj& go : mine) {
        if (auto* sword = go ? go->Get<SkillCircle>() : nullptr) {
            sword->canmove = false;
            sword->canattack = true;
        }
        co_await engine::WaitSeconds{0.5f};
    }
    if (!sk) co_return;
    // Its own swords leave the list, and so do those already gone.
    std::erase_if(sk->slot_swords, [&](const SkillManager::Obj& go) {
        return !go || std::find(mine.begin(), mine.end(), go) != mine.end();
    });
    sk->activeSkill_GhostSword = false;
}

namespace skill_cast {

void Bubble(Warrior&, SkillManager& s) {
    if (s.cd_Circle > 0 || !s.isCircle) return;
    const int n = std::min(s.count_Circle, static_cast<int32_t>(s.Circle.size()));
    for (int i = 0; i < n; ++i)
        if (Entity* turret = s.Circle[static_cast<size_t>(i)].Get(); turret && !turret->IsSelfActive())
            turret->Activate(true);
    s.cd_Circle = s.cd_Start_Circle;
}

void Statikk(Warrior& w, SkillManager& s, Vec3 from) {
    if (!s.isStatikk || s.cd_Statikk > 0 || cast::EnemiesInRange(w) == 0) return;
    Entity* enemy = cast::EnemyAt(w, 0);
    Entity* tpl = s.Statikk.Get();
    if (!enemy || !tpl) return;
    const Vec3 at = enemy->transform.Position();
    Entity* go = w.world().pool().Take(tpl, from, engine::Quat::Identity());
    go->transform.Rotate({0, 0, cast::AimAngle(cast::Direction(from, at))});
    w.world().pool().Return(go, kStatikkLife);
    engine::Tweens::Move(go, at, kStatikkFlight);
    if (auto* bolt = go->Get<game::Statikk>()) {
        bolt->damage = s.damage_Statikk + w.baseDamage;
        bolt->countTargetMax = s.countTargetStatikk;
        if (cast::Owns(w, &Skill_Combo::isComboLightningSword)) {
            bolt->combo = true;
            go->transform.SetLocalScale({kComboScale, kComboScale, kComboScale});
            if (auto* trail =
                    bolt->trailRenderer ? bolt->trailRenderer.Get() : go->Get<engine::TrailRenderer>())
                trail->widthMultiplier = kComboTrailWidth;
            bolt->damage = s.damage_Statikk * kComboDamage + w.baseDamage;
        }
    }
    s.cd_Statikk = s.cd_Start_Statikk;
}

} // namespace skill_cast

} // namespace game
