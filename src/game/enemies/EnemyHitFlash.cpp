// The red hit flash. Every hit's flash ends 0.15 s after that hit and turns the sprite white, even
// while the flash of a later hit is still due: a crowd under fire is hit thousands of times a
// second, so one routine per enemy walks the ends in order instead of one routine waiting per hit.
#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/meta/Comfort.h"

namespace game {

namespace {
constexpr engine::Color kFlashRed{1, 0, 0, 1};
constexpr float kFlashSeconds = 0.15f;
} // namespace

void Enemy::ChangeColorTakeDamage() {
    if (auto* sprite = spriteRenderer.Get()) sprite->color = Comfort::Of(world()).Flash(kFlashRed);
    isTakaDamage = true;
    std::deque<double>& ends = m_flashEnds.value;
    // Deactivation stops the routine and with it every flash under way.
    const bool walking = world().scheduler().IsAlive(m_flashRoutine.value);
    if (!walking) ends.clear();
    // Summed as a routine's own wait sums it, so each end falls in the frame it always did.
    const double end = world().time().time + kFlashSeconds;
    if (ends.empty() || ends.back() != end) ends.push_back(end);
    if (!walking) m_flashRoutine = StartRoutine(EndFlashes());
}

engine::Routine Enemy::EndFlashes() {
    std::deque<double>& ends = m_flashEnds.value;
    while (!ends.empty()) {
        co_await engine::WaitUntilGameTime{ends.front()};
        const double now = world().time().time;
        while (!ends.empty() && ends.front() <= now)
            ends.pop_front();
        if (auto* sprite = spriteRenderer.Get()) sprite->color = engine::Color::White();
        isTakaDamage = false;
    }
}

} // namespace game
