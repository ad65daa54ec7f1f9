#pragma once
// The built-in player of --autoplay: steers the hero away from the crowd towards gems, answers the
// level-up cards and continues after a death. It plays through the same inputs a person uses.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace content {

struct AutoPlayerDef {
    float shotRadius = 1.6f;       // enemy shots this close to the way ahead count
    float shotWeight = 2.0f;       // what one such shot costs in the danger sum
    float usualDamage = 6.0f;      // an enemy hitting this hard weighs 1 in the danger sum
    float bossRadiusFactor = 1.8f; // bosses are felt from this much further
    float dangerRadius = 5.0f;     // enemies closer than this to a probe point count as danger
    float gemRadius = 16.0f;       // gems within this pull
    float gemWeight = 2.5f;        // pull of the best gem against the danger of the way to it
    float lookAhead = 2.2f;        // how far ahead each candidate direction is probed
    float wallProbe = 0.7f;        // radius of the wall check at the probe point
    float homeRadius = 38.0f;      // beyond this from the arena centre, drift back
    float keepBonus = 0.15f;       // preference for the current direction, against jitter
    float thinkSeconds = 0.1f;     // how often it re-plans
};

class AutoPlayer : public engine::Behaviour<AutoPlayer> {
  public:
    AutoPlayerDef def;
    engine::Ref<engine::Entity> hero;
    /// True while a pausing choice waits for the player (cards, item panel); `decide` answers it.
    std::function<bool()> choicePending;
    std::function<void()> decide;
    /// True while the loss panel is up; `revive` continues the run.
    std::function<bool()> lost;
    std::function<void()> revive;

    void Update() override;

    int Decisions() const { return m_decisions; }
    /// Falls since the process started: a restart builds a new player, the count goes on.
    static int Falls() { return s_falls; }
    static const std::string& FallTimes() { return s_fallTimes; }

  private:
    engine::Vec2 Steer(engine::Vec2 at);
    float Danger(engine::Vec2 probe) const;
    bool WantsPet(const engine::Entity& go) const;
    bool Blocked(engine::Vec2 probe);
    float ShotDanger(engine::Vec2 at, engine::Vec2 dir);
    void Press(int x, int y);
    int m_x = 0, m_y = 0;
    std::vector<engine::Shape*> m_walls, m_shots;
    // The crowd as Danger weighs it, gathered once per decision.
    struct Threat {
        engine::Vec2 at;
        float radius, hurt;
    };
    void GatherThreats();
    std::vector<Threat> m_threats;
    float m_thinkTimer = 0;
    int m_decisions = 0;
    static inline int s_falls = 0;
    static inline std::string s_fallTimes;
};

/// "falls N" for the headless summary, or empty when no built-in player is in the scene.
std::string DescribeAutoplay(const engine::World& world);

} // namespace content
