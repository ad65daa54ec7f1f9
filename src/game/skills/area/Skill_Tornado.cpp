#include "game/skills/area/Skill_Tornado.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/area/AreaHit.h"

namespace game {

namespace {
constexpr size_t kScattered = 7;  // waypoints past these keep where the template put them
constexpr float kScatter = 10;    // half-size of the square they are scattered in
constexpr float kStepWait = 0.3f; // s between two steps of one walk
} // namespace

void Skill_Tornado::OnCreate() {
    const engine::Vec3 at = transform().Position();
    engine::Random& random = world().random();
    for (size_t i = 0; i < std::min(kScattered, targets.size()); ++i) {
        const float x = random.Range(at.x - kScatter, at.x + kScatter);
        const float y = random.Range(at.y - kScatter, at.y + kScatter);
        targets[i] = {x, y, 0};
    }
}

void Skill_Tornado::OnActivate() {
    damage = 0;
}

void Skill_Tornado::Start() {
    _animator = Get<engine::Animator>();
    world().Destroy(&entity(), timeDestroy);
}

// A fresh walk every frame: the walks overlap, each pulling towards its own waypoint, and the
// tornado wanders jittering through them.
void Skill_Tornado::Update() {
    if (!combo) {
        StartRoutine(TonadorMove());
        return;
    }
    transform().SetLocalRotation(engine::Quat::Identity());
    if (engine::Entity* p = player.Get())
        transform().RotateAround(p->transform.Position(), {0, 0, 1}, speed * engine::Time::DeltaTime());
}

engine::Routine Skill_Tornado::TonadorMove() {
    for (size_t i = 0; i < targets.size(); ++i) {
        const engine::Vec3 to = targets[i];
        transform().SetPosition(
            engine::Vec3::MoveTowards(transform().Position(), to, speed * engine::Time::DeltaTime()));
        co_await engine::WaitSeconds(kStepWait);
    }
}

void Skill_Tornado::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    if (!enemy.HasTag("Enemy")) return;
    HitEnemy(&enemy, damage);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillTornado(damage);
    area_hit::Flash(effectHit, enemy.transform.Position());
    area_hit::SlowUnlessSlowed(enemy, SlowSpeed, timeSlow);
}

} // namespace game
