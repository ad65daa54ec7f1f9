/*
 * Runs a sword volley from the attack animation. Update fires the trigger when the boss's attack
 * timer has run out, and the animation calls back by name to start SpawnGhostSword. That routine
 * raises the swords one by one into slot_swords, then launches them in the same order by switching
 * their flags. Ending early goes through DropUnlaunchedSwords, which relies on those flags.
 */
#include "game/bosses/Boss_Vengeful.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/bosses/BossKit.h"
#include "game/bosses/Skill_Boss_Vengeful.h"
#include "game/enemies/Enemy.h"

namespace game {

namespace {

// Speed is in units per second, interval in seconds between two launches.
struct Volley {
    int32_t swords;
    float speed;
    float interval;
};
constexpr Volley kVolley{5, 25, 0.3f};
constexpr Volley kHalfHealthVolley{10, 40, 0.2f};
constexpr float kHalfHealthAttackInterval = 5;
constexpr float kCrownRadius = 1.5f;
constexpr float kRaiseDelay = 0.05f;

} // namespace

void Boss_Vengeful::Start() {
    if (!e) e = Get<Enemy>();
    if (!animator) animator = Get<engine::Animator>();
}

void Boss_Vengeful::Update() {
    Enemy* boss = e.Get();
    if (!boss || boss->isDead || boss->timeAttack > 0) return;
    if (auto* a = animator.Get()) a->SetTrigger("Attack");
    boss->timeAttack = boss->startTimeAttack;
}

void Boss_Vengeful::OnDeactivate() {
    DropUnlaunchedSwords();
}

void Boss_Vengeful::DropUnlaunchedSwords() {
    // Launched swords are left alone, since they destroy themselves after landing.
    for (const engine::Ref<Skill_Boss_Vengeful>& ref : slot_swords)
        if (Skill_Boss_Vengeful* sword = ref.Get(); sword && !sword->canattack)
            world().Destroy(&sword->entity());
    slot_swords.clear();
}

void Boss_Vengeful::SKill_Boss_Vengeful() {
    StartRoutine(SpawnGhostSword());
}

bool Boss_Vengeful::CallOperation(std::string_view name) {
    if (name != "SKill_Boss_Vengeful") return false;
    SKill_Boss_Vengeful();
    return true;
}

engine::Routine Boss_Vengeful::SpawnGhostSword() {
    Enemy* boss = e.Get();
    if (!boss || !projectile) co_return;
    Volley volley = kVolley;
    if (bosses::AtHalfHealth(*boss)) {
        volley = kHalfHealthVolley;
        // Written into the boss itself, so it counts from the next time timeAttack is refilled.
        boss->startTimeAttack = kHalfHealthAttackInterval;
    }
    CountSword = volley.swords;
    bosses::PlayBossSound("boss_cast", 0.5f);
    engine::Entity* holder = slot_sword ? slot_sword.Get() : &entity();
    for (int32_t i = 0; i < CountSword; ++i) {
        // Spreads the swords evenly: with 5, i = 1 gives 72 degrees, about (0.46, 1.43) from the
        // boss.
        const float theta = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(CountSword);
        const engine::Vec3 at =
            transform().Position() + engine::Vec3{std::cos(theta), std::sin(theta), 0} * kCrownRadius;
        engine::Entity* go = world().Clone(projectile.Get(), at, engine::Quat::Identity());
        auto* sword = go ? go->Get<Skill_Boss_Vengeful>() : nullptr;
        if (sword) {
            sword->circle = &entity();
            sword->damage = boss->damage;
            go->transform.SetParent(&holder->transform, true);
            slot_swords.push_back(sword);
        }
        co_await engine::WaitSeconds{kRaiseDelay};
        // The pointer must not be kept across a wait, so it is read from the ref again.
        if (!(boss = e.Get())) co_return;
    }
    // Nobody to launch them at: they would circle until the next cast launched them with its own.
    if (!boss->target) {
        DropUnlaunchedSwords();
        co_return;
    }
    for (const engine::Ref<Skill_Boss_Vengeful>& ref : slot_swords) {
        Skill_Boss_Vengeful* sword = ref.Get();
        if (!sword) continue;
        // Ends the circling and marks the sword as launched, which also keeps DropUnlaunchedSwords
        // off it.
        sword->canmove = false;
        sword->canattack = true;
        sword->speed = volley.speed;
        // Read for each sword, so later ones follow a hero who moves during the volley.
        if (boss->target) sword->target = boss->target->transform.Position();
        co_await engine::WaitSeconds{volley.interval};
        if (!(boss = e.Get())) co_return;
    }
    slot_swords.clear();
}

} // namespace game
