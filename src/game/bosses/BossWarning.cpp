/*
 * Runs one pooled life of a ground marker: activation resets the age and books the timed return,
 * then each frame derives scale and alpha from that age.
 */
#include "game/bosses/BossWarning.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void BossWarning::OnActivate() {
    m_age = 0;
    // The scale is read only once, because Update leaves it changed for later lives.
    if (!m_scaleKnown) {
        m_scale = transform().LocalScale();
        m_scaleKnown = true;
    }
    world().pool().Return(&entity(), lifetime);
}

// Grows in to full size and blinks faster as the moment comes.
void BossWarning::Update() {
    m_age += engine::Time::DeltaTime();
    const float t = lifetime > 0 ? std::min(1.0f, m_age / lifetime) : 1.0f;
    // Full size comes a third of the way in: t = 0.1 gives 0.6 + 0.4 * 0.3 = 0.72.
    const float k = 0.6f + 0.4f * std::min(1.0f, t * 3);
    transform().SetLocalScale({m_scale.x * k, m_scale.y * k, m_scale.z});
    if (auto* s = sprite.Get())
        s->color.a = 0.55f + 0.45f * std::fabs(std::sin(m_age * pulse * engine::kPi * (1 + t)));
}

} // namespace game
