/*
 * Compares the hero's health with the value from the previous check, so several hits in one frame
 * count as one loss.
 */
#include "game/hero/HitFeel.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/hero/Warrior.h"
#include "game/hud/ScreenShake.h"

namespace game {

void HitFeel::AfterFrame() {
    const Warrior* w = hero.Get();
    if (!w) return;
    const float health = w->curHealth;
    const bool hit = m_last >= 0 && health < m_last;
    const float lost = m_last - health;
    m_last = health;
    if (!hit) return;
    // Comes before the gap check, so heavy hits are not held to minGap; with maxHealth 100 the
    // threshold is 8.
    if (w->maxHealth > 0 && lost >= heavyShare * w->maxHealth) ScreenShake::KickLive(heavyShake);
    const double now = engine::Time::GameTime();
    if (now - m_lastShake < minGap) return;
    m_lastShake = now;
    if (auto* input = world().Service<engine::Input>()) input->RumbleGamepads(strength, ms);
}

} // namespace game
