/*
 * Detects hits by comparing the hero's health between frames, then limits the rumble by game time.
 */
#include "game/hero/HitRumble.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/hero/Warrior.h"

namespace game {

void HitRumble::AfterFrame() {
    const Warrior* w = hero.Get();
    if (!w) return;
    const float health = w->curHealth;
    // m_last starts at -1, so the first reading is only stored and cannot count as a hit.
    const bool hit = m_last >= 0 && health < m_last;
    m_last = health;
    if (!hit) return;
    const double now = engine::Time::GameTime();
    if (now - m_lastShake < minGap) return;
    m_lastShake = now;
    if (auto* input = world().Service<engine::Input>()) input->RumbleGamepads(strength, ms);
}

} // namespace game
