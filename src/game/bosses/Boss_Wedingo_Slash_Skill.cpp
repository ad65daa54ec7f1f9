#include "game/bosses/Boss_Wedingo_Slash_Skill.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/bosses/BossKit.h"

namespace game {

// The return is booked on every pool life, not only the first.
void Boss_Wedingo_Slash_Skill::OnActivate() {
    damage = 0;
    world().pool().Return(&entity(), lifetime);
}

void Boss_Wedingo_Slash_Skill::Update() {
    transform().Translate(transform().Right() * (flySpeed * engine::Time::DeltaTime()));
}

void Boss_Wedingo_Slash_Skill::OnSensorBegin(engine::Shape& other) {
    bosses::HitHeroAndReturn(other, damage, entity());
}

} // namespace game
