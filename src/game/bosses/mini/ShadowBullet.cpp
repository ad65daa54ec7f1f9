/*
 * Each activation of the bullet starts a timer that leaves a pooled hole at the bullet's position,
 * and each hole schedules its own return on its first Update.
 */
#include "game/bosses/mini/ShadowBullet.h"

#include "engine/core/World.h"

namespace game {

namespace {
constexpr float kHoleDelay = 2;
} // namespace

void ShadowBullet::OnActivate() {
    if (effectDestroy) StartRoutine(SpawnHole());
}

engine::Routine ShadowBullet::SpawnHole() {
    co_await engine::WaitSeconds{kHoleDelay};
    if (engine::Entity* hole = effectDestroy.Get())
        world().pool().Take(hole, transform().Position(), engine::Quat::Identity());
}

void Pumpking_Hole::Update() {
    // OnActivate clears the flag, so a reused hole is scheduled again, once per activation.
    if (m_scheduled) return;
    m_scheduled = true;
    world().pool().Return(&entity(), timeDestroy);
}

} // namespace game
