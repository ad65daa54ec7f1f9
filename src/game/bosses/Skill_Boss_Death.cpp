/*
 * Releases a ring of pooled scythes, one spoke at a time. Update starts it on a cooldown, and the
 * animation can start another by name through Skill1, which leaves the cooldown as it is.
 */
#include "game/bosses/Skill_Boss_Death.h"

#include "engine/core/Time.h"
#include "game/bosses/BossKit.h"
#include "game/bosses/Skill_Boss_LuoiHai.h"
#include "game/enemies/Enemy.h"

namespace game {

namespace {
constexpr int kHalfHealthStep = 30;
} // namespace

void Skill_Boss_Death::Start() {
    if (!_enemy) _enemy = Get<Enemy>();
}

void Skill_Boss_Death::Update() {
    cd_Skill -= engine::Time::DeltaTime();
    if (cd_Skill > 0) return;
    if (Enemy* boss = _enemy.Get(); boss && boss->isDead) return;
    StartRoutine(SpawnMultiSkill());
    cd_Skill = cd_Start_Skill;
}

void Skill_Boss_Death::Skill1() {
    StartRoutine(SpawnMultiSkill());
}

bool Skill_Boss_Death::CallOperation(std::string_view name) {
    if (name != "Skill1") return false;
    Skill1();
    return true;
}

engine::Routine Skill_Boss_Death::SpawnMultiSkill() {
    // The narrower step is stored and not set back here, so later rings keep it.
    if (Enemy* boss = _enemy.Get(); boss && bosses::AtHalfHealth(*boss)) rangeCirle = kHalfHealthStep;
    bosses::PlayBossSound("boss_cast", 0.5f);
    // A step of zero or less would never bring the loop to 360.
    const int step = rangeCirle > 0 ? rangeCirle : kHalfHealthStep;
    for (int angle = 0; angle < 360; angle += step) {
        Enemy* boss = _enemy.Get();
        if (!boss || boss->isDead) co_return;
        const engine::Quat turn = bosses::RingTurn(transform().Rotation(), static_cast<float>(angle));
        if (auto* scythe = bosses::TakeFromPool<Skill_Boss_LuoiHai>(world(), projectile.Get(),
                                                                    transform().Position(), turn))
            scythe->damage = boss->damage / 2;
        // At 45 degrees the 8 scythes take 1.6 seconds, at 30 degrees the 12 take 2.4.
        co_await engine::WaitSeconds{spokeDelay};
    }
}

} // namespace game
