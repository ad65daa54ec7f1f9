#pragma once
// The built-in player of --autoplay: keeps the crowd at the edge of the hero's reach, walks round
// obstacles to gems, chests and items when the way is safe enough for its health, answers the
// level-up cards and continues after a death. It plays through the same inputs a person uses.
// Definitions: AutoPlayer.cpp (choices, falls), AutoPlayerSteer.cpp (where to walk).
#include <functional>
#include <string>
#include <vector>

#include "content/run/RunControls.h"
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace app {

struct AutoPlayerDef {
    float shotRadius = 1.6f;         // enemy shots this close to the way ahead count
    float shotWeight = 2.0f;         // what one such shot costs in the danger sum
    float usualDamage = 6.0f;        // an enemy hitting this hard weighs 1 in the danger sum
    float bossRadiusFactor = 1.8f;   // bosses are felt from this much further
    float dangerRadius = 3.5f;       // enemies closer than this to a probe point count as danger
    float pickupRadius = 14.0f;      // gems, chests and items within this are worth a walk
    float pickupDangerRadius = 1.6f; // a pickup with enemies this close costs their danger to reach
    float pickupBonus = 6.0f;        // chests, items and the collector count as this much nearer than gems
    float pickupShare = 0.3f;        // and their distance counts this much
    float gemWeight = 1.6f;          // pull of the chosen gem against the danger of the way to it
    float lootWeight = 3.5f;         // and of a chest, gold, an item or food: worth a few scratches
    float lootReach = 0.35f;         // share of dangerRadius that counts on the way to loot at full health
    float hungryAfter = 25.0f;       // seconds without a level-up after which gems pull harder
    float hungerGain = 1.5f;         // up to this much more, a minute later
    float foodBelow = 0.8f;          // food is worth a walk only below this share of health
    float braveReach = 0.6f;   // share of dangerRadius that counts on the way to a pickup at full health
    float engageRadius = 9.0f; // with no pickup in reach, drift towards enemies farther than this
    float engageWeight = 0.4f;
    float fearAtLowHealth = 3.0f; // danger weighs 1 + this x (share of health lost)
    float lookAhead = 2.2f;       // how far ahead each candidate direction is probed
    float wallProbe = 0.7f;       // radius of the wall check at the probe point
    float homeRadius = 30.0f;     // beyond this from the arena centre, drift back
    float homePull = 2.0f;        // per unit beyond it: more than any pickup's pull over a step, so
                                  // the hero stays where the crowd can close in from every side
    float keepBonus = 0.15f;      // preference for the current direction, against jitter
    float thinkSeconds = 0.1f;    // how often it re-plans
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
    // AutoPlayerSteer.cpp
    struct Threat {
        engine::Vec2 at;
        float weight;
        float radius;
    };
    engine::Vec2 Steer(engine::Vec2 at);
    void GatherThreats();
    /// The pickup worth walking to (false when none is); `loot` says it is more than a gem.
    bool ChoosePickup(engine::Vec2 at, engine::Vec2& target, bool& loot);
    /// How much harder gems pull after a while without a level-up.
    float Hunger();
    /// Where the crowd is, when its nearest member is beyond `engageRadius` (false otherwise).
    bool FarCrowd(engine::Vec2 at, engine::Vec2& towards) const;
    float Danger(engine::Vec2 probe, float radiusScale = 1.0f) const;
    float Fear() const;
    bool WantsPet(const engine::Entity& go) const;
    bool Blocked(engine::Vec2 probe);
    float ShotDanger(engine::Vec2 at, engine::Vec2 dir);
    void Press(int x, int y);
    int m_x = 0, m_y = 0;
    std::vector<Threat> m_threats;
    std::vector<engine::Shape*> m_walls, m_shots;
    float m_thinkTimer = 0;
    int m_level = 0;
    double m_levelSince = 0;
    int m_decisions = 0;
    static inline int s_falls = 0;
    static inline std::string s_fallTimes;
};

/// Puts a built-in player into a run scene, answering through the scene's controls.
void AttachAutoPlayer(engine::World& world, const content::RunControls& controls);

/// "falls N" for the headless summary, or empty when no built-in player is in the scene.
std::string DescribeAutoplay(const engine::World& world);

} // namespace app
