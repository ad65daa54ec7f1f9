#pragma once
// What a hit on the hero feels like: a short shake of pads that have motors, and a screen shake when
// the hit took at least `heavyShare` of the hero's health. Pad shakes come at most every `minGap`
// seconds of game time, so a swarm's hits do not buzz without end.
#include "engine/core/Entity.h"

namespace game {

class Warrior;

class HitFeel : public engine::Behaviour<HitFeel> {
  public:
    engine::Ref<Warrior> hero;
    /// Motor strength 0..1 and length in milliseconds.
    float strength = 0.45f;
    int ms = 120;
    float minGap = 0.25f;
    /// Share of the maximum health a heavy hit takes, and its screen shake strength.
    float heavyShare = 0.08f;
    float heavyShake = 0.6f;

    /// After the frame's hits have landed.
    void AfterFrame() override;

  private:
    float m_last = -1;
    double m_lastShake = -1e9;
};

} // namespace game
