#include "game/enemies/BulletFlight.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/enemies/Bullet_enemy.h"

namespace game {

// Runs after the shooter wrote the aim point (the copy's first frame comes after its creation).
void BulletFlight::Start() {
    const auto* bullet = Get<Bullet_enemy>();
    if (speed <= 0 && bullet) speed = bullet->speed;
    if (lifetime <= 0) lifetime = bullet ? bullet->timeDestroy : 3.0f;
    const engine::Vec2 aim = bullet ? bullet->target.xy() : transform().Position().xy();
    m_dir = (aim - transform().Position().xy()).Normalized();
    // Nothing to aim at: fly the way the shot points.
    if (m_dir.SqrLength() == 0) m_dir = transform().Right().xy().Normalized();
    if (faceFlight)
        transform().SetRotation(engine::Quat::Euler(0, 0, std::atan2(m_dir.y, m_dir.x) * engine::kRad2Deg));
    world().Destroy(&entity(), lifetime);
}

void BulletFlight::Update() {
    transform().Translate(engine::Vec3(m_dir * (speed * engine::Time::DeltaTime())));
}

} // namespace game
