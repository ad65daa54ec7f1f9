#include "game/bosses/Skill_Boss_LuoiHai.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/bosses/BossKit.h"

namespace game {

// Every pool life gets its own timed return and spin: a scythe taken a second time would otherwise
// fly off straight for ever.
void Skill_Boss_LuoiHai::OnActivate() {
    damage = 0;
    world().pool().Return(&entity(), lifetime);
    StartRoutine(Attack());
}

void Skill_Boss_LuoiHai::OnDeactivate() {
    canattack = false;
}

engine::Routine Skill_Boss_LuoiHai::Attack() {
    co_await engine::WaitSeconds{straightTime};
    canattack = true;
}

void Skill_Boss_LuoiHai::Update() {
    const float dt = engine::Time::DeltaTime();
    transform().Translate(transform().Right() * (flySpeed * dt));
    if (!canattack) return;
    rotz += spinSpeed * dt;
    transform().SetLocalRotation(engine::Quat::Euler(0, 0, rotz));
}

void Skill_Boss_LuoiHai::OnSensorBegin(engine::Shape& other) {
    bosses::HitHeroAndReturn(other, damage, entity());
}

} // namespace game
