#pragma once
// A short shake of the pad when the hero loses health, on pads that have motors. Shakes come at
// most every `minGap` seconds of game time, so a swarm's hits do not buzz without end.
#include "engine/core/Entity.h"

namespace game {

class Warrior;

class HitRumble : public engine::Behaviour<HitRumble> {
public:
    engine::Ref<Warrior> hero;
    /// Motor strength 0..1 and length in milliseconds.
    float strength = 0.45f;
    int ms = 120;
    float minGap = 0.25f;

    /// After the frame's hits have landed.
    void AfterFrame() override;

private:
    float m_last = -1;
    double m_lastShake = -1e9;
};

} // namespace game
