#include "game/hud/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/CameraFollow.h"
#include "game/meta/Comfort.h"

namespace game {

void ScreenShake::OnCreate() {
    instance = this;
}

void ScreenShake::Kick(float strength) {
    if (!Comfort::Of(world()).screenShake) return;
    m_strength = std::max(m_strength, std::clamp(strength, 0.0f, 1.0f));
}

void ScreenShake::KickLive(float strength) {
    if (ScreenShake* s = instance.Get()) s->Kick(strength);
}

void ScreenShake::Update() {
    engine::CameraFollow* cam = camera.Get();
    if (!cam) return;
    const float dt = engine::Time::DeltaTime();
    if (!Comfort::Of(world()).screenShake) m_strength = 0;
    // The offset is only borrowed while a shake runs: others may set it the rest of the time.
    if (m_strength <= 0) {
        if (m_baseKnown) cam->offset = m_base, m_baseKnown = false;
        return;
    }
    if (!m_baseKnown) m_base = cam->offset, m_baseKnown = true;
    if (dt <= 0) {
        cam->offset = m_base;
        return;
    }
    m_clock += dt;
    // Smooth jitter of its own, so a shake never draws from the run's seeded random source.
    const float a = m_strength * maxOffset;
    cam->offset = m_base + engine::Vec2{std::sin(m_clock * 71.0f) * a, std::cos(m_clock * 53.0f) * a};
    m_strength = std::max(0.0f, m_strength - decay * dt);
}

} // namespace game
