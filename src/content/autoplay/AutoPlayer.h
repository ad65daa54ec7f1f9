#pragma once
// The built-in player of --autoplay: steers the hero away from the crowd towards gems, answers the
// level-up cards and continues after a death. It plays through the same inputs a person uses.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

struct AutoPlayerDef {
    float dangerRadius = 6.0f;   // enemies closer than this push the steering away
    float gemRadius = 14.0f;     // gems within this pull when the way is clear
    float safeDistance = 3.5f;   // nearest enemy beyond this: go for gems
    float homeRadius = 38.0f;    // beyond this from the arena centre, drift back
    float axisThreshold = 0.38f; // share of a unit direction that presses an axis
    float thinkSeconds = 0.1f;   // how often it re-plans
};

class AutoPlayer : public engine::Behaviour<AutoPlayer> {
public:
    AutoPlayerDef def;
    engine::Ref<engine::GameObject> hero;
    /// True while a pausing choice waits for the player (cards, item panel); `decide` answers it.
    std::function<bool()> choicePending;
    std::function<void()> decide;
    /// True while the loss panel is up; `revive` continues the run.
    std::function<bool()> lost;
    std::function<void()> revive;

    void Update() override;

    int Decisions() const { return m_decisions; }
    int Revives() const { return m_revives; }

private:
    engine::Vec2 Steer(engine::Vec2 at);
    void Press(engine::Vec2 direction);
    float m_thinkTimer = 0;
    int m_decisions = 0;
    int m_revives = 0;
    std::vector<engine::GameObject*> m_found;
};

} // namespace content
