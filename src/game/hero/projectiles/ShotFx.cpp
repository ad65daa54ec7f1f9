#include "game/hero/projectiles/ShotFx.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/meta/PlaysoundOnStart.h"

namespace game {

void ShotFx::OnEnable() {
    if (auto* v = voice.Get()) v->PlaySound(volume);
}

// Between the shot and the enemy, where the eye expects the hit.
void ShotFx::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* fx = effect.Get();
    if (!fx || !other.gameObject().CompareTag("Enemy")) return;
    const engine::Vec3 at = (transform().Position() + other.gameObject().transform.Position()) * 0.5f;
    world().pool().Take(fx, at, engine::Quat::Identity());
}

} // namespace game
