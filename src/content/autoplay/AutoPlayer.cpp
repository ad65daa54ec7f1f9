#include "content/autoplay/AutoPlayer.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace content {

using namespace engine;

void AutoPlayer::Update() {
    // Choices and deaths are answered even while the run is paused (frame time 0).
    if (lost && revive && lost()) {
        revive();
        ++m_revives;
        return;
    }
    if (choicePending && decide && choicePending()) {
        decide();
        ++m_decisions;
        return;
    }
    m_thinkTimer -= world().time().unscaledDeltaTime;
    if (m_thinkTimer > 0 || !hero) return;
    m_thinkTimer = def.thinkSeconds;
    Press(Steer(hero->transform.Position().xy()));
}

Vec2 AutoPlayer::Steer(Vec2 at) {
    Vec2 away;
    float nearest = 1e9f;
    world().Tags().ForEach("Enemy", [&](GameObject* e) {
        Vec2 d = at - e->transform.Position().xy();
        float dist = d.Length();
        nearest = std::min(nearest, dist);
        if (dist < def.dangerRadius && dist > 1e-3f) away += d / (dist * dist);
    });
    Vec2 wish = away.Normalized();
    if (nearest > def.safeDistance) {
        float best = def.gemRadius;
        Vec2 gemDir;
        world().Tags().ForEach("EXP", [&](GameObject* g) {
            Vec2 d = g->transform.Position().xy() - at;
            float dist = d.Length();
            if (dist < best) {
                best = dist;
                gemDir = d.Normalized();
            }
        });
        wish = (wish + gemDir).Normalized();
    }
    if (at.Length() > def.homeRadius) wish = (wish + (-at).Normalized() * 0.8f).Normalized();
    return wish;
}

void AutoPlayer::Press(Vec2 dir) {
    auto* input = world().Service<Input>();
    if (!input) return;
    int x = dir.x > def.axisThreshold ? 1 : (dir.x < -def.axisThreshold ? -1 : 0);
    int y = dir.y > def.axisThreshold ? 1 : (dir.y < -def.axisThreshold ? -1 : 0);
    input->SetVirtualAxes(x, y);
}

} // namespace content
