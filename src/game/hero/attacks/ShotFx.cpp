#include "game/hero/attacks/ShotFx.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/meta/PlaysoundOnStart.h"

namespace game {

void ShotFx::OnActivate() {
    if (auto* v = voice.Get()) v->PlaySound(volume);
}

// Between the shot and the enemy, where the eye expects the hit.
void ShotFx::OnSensorBegin(engine::Shape& other) {
    engine::Entity* fx = effect.Get();
    if (!fx || !other.entity().HasTag("Enemy")) return;
    const engine::Vec3 at = (transform().Position() + other.entity().transform.Position()) * 0.5f;
    world().pool().Take(fx, at, engine::Quat::Identity());
}

} // namespace game
