#pragma once
// Continue after death, on the run scene's object named "AdsManager": the hero comes back at full
// health and is untouchable for `timeBatu` seconds, `countDie` times per run.
#include <cstdint>
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class ADS_Video;
class Warrior;
class GameManager;

class ADSManager : public engine::Behaviour<ADSManager> {
  public:
    engine::Ref<ADS_Video> aDS_Video;
    engine::Ref<Warrior> war;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Entity> loseMenu;
    /// The continue button.
    engine::Ref<engine::Entity> again;
    engine::Ref<engine::Entity> joystick;
    /// Continues left in this run: 4, plus "PW_Revive", plus one per extra-life item.
    int32_t countDie = 4;
    /// Invulnerability budget, seconds of game time.
    float timeBatu = 5;

    /// countDie += the preferences int "PW_Revive".
    void Start() override;
    /// Spends the invulnerability budget while the hero's hit guard is up.
    void Update() override;
    /// Hides the continue button once no continue is left.
    void AfterFrame() override;

    /// The continue button: full health, untouchable for 5 s, back at the game speed. On phones it
    /// also plays a rewarded advertisement (without waiting for it) and shows the joystick again.
    void ContinueGame();

    bool CallOperation(std::string_view name) override;

  private:
    engine::Routine OutlastHitFlash();
};

} // namespace game
