/*
 * Casts a delayed area attack in two stages. Update fires the animation trigger, and the animation
 * calls SpawnSkill_1 by name, which picks the spots, shows the markers and starts one routine per
 * spot. Each routine waits, then takes roots from the pool at the spot kept in its slot of
 * targetTemp.
 */
#include "game/bosses/Boss_Leaf.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/bosses/BossKit.h"
#include "game/bosses/Boss_Leaf_Skill_Roots.h"
#include "game/enemies/Enemy.h"
#include "game/hud/ScreenShake.h"

namespace game {

void Boss_Leaf::Start() {
    if (!e) e = Get<Enemy>();
    if (!animator) animator = Get<engine::Animator>();
}

void Boss_Leaf::Update() {
    timeSkill1 -= engine::Time::DeltaTime();
    Enemy* boss = e.Get();
    if (!boss || boss->isDead || timeSkill1 > 0) return;
    if (boss->distance < castRange)
        if (auto* a = animator.Get()) a->SetTrigger("Skill1");
}

void Boss_Leaf::SpawnSkill_1() {
    Enemy* boss = e.Get();
    // Leaving here keeps the timer expired, so Update goes on firing the trigger.
    if (!boss || !boss->target) return;
    // A negative count becomes 0; cast directly to size_t it would turn into a huge number.
    const size_t count = countSkill1 > 0 ? static_cast<size_t>(countSkill1) : 0;
    if (targetTemp.size() < count) targetTemp.resize(count);
    engine::Random& random = world().random();
    const engine::Vec3 hero = boss->target->transform.Position();
    bosses::PlayBossSound("boss_roots", 0.5f);
    ScreenShake::KickLive(0.5f);
    for (size_t i = 0; i < count; ++i) {
        const float a = static_cast<float>(random.Range(-5, 5));
        const float b = static_cast<float>(random.Range(-5, 5));
        // A hero at (10, 4) with a = -3 and b = 5 gives a spot at (7, 9).
        const engine::Vec3 at{hero.x + a, hero.y + b, 0};
        engine::Entity* marker = rangeSkill ? world().pool().Take(rangeSkill.Get(), at) : nullptr;
        targetTemp[i] = marker ? marker->transform.Position() : at;
        StartRoutine(SpawnSkill1_(static_cast<int>(i)));
    }
    timeSkill1 = startTimeSkill1;
}

engine::Routine Boss_Leaf::SpawnSkill1_(int i) {
    co_await engine::WaitSeconds{warnTime};
    Enemy* boss = e.Get();
    // Both are checked after the wait, as the boss may be gone and the public list may have been
    // shortened.
    if (!boss || static_cast<size_t>(i) >= targetTemp.size()) co_return;
    if (auto* roots = bosses::TakeFromPool<Boss_Leaf_Skill_Roots>(world(), Skill1.Get(), targetTemp[i],
                                                                  engine::Quat::Identity()))
        roots->Damage = boss->damage;
}

bool Boss_Leaf::CallOperation(std::string_view name) {
    if (name != "SpawnSkill_1") return false;
    SpawnSkill_1();
    return true;
}

} // namespace game
