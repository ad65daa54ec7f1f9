#pragma once
// The warning before each scheduled boss: a banner with the boss's name and a sound, `leadTime`
// seconds of game time before the director brings it, hidden when the boss arrives.
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class SpawnDirector;

class BossAlert : public engine::Behaviour<BossAlert> {
  public:
    /// The running map's director, whose `bossCalls` hold the schedule.
    engine::Ref<SpawnDirector> director;
    /// Shown while a warning runs.
    engine::Ref<engine::Entity> banner;
    engine::Ref<engine::UiText> t_name;
    /// Seconds of warning before each boss.
    float leadTime = 3;
    std::string sound = "boss_warning";
    float volume = 0.6f;

    void Update() override;
    /// The name the banner shows for the boss of call `index`; empty when there is no such call.
    std::string NameOf(size_t index) const;

  private:
    std::vector<bool> m_warned;
    double m_hideAt = -1;
    void Warn(size_t index, double arrival);
};

} // namespace game
