#pragma once
// An electric ball of the hero's window: it circles the hero, hits one enemy at a time with a pause
// after each hit, and (with its combo) fires a shot along its own fixed direction now and then.
#include <cstdint>

#include "engine/core/Entity.h"

namespace game {

class ElectricBall : public engine::Behaviour<ElectricBall> {
  public:
    /// What it circles: the hero, found at its first frame.
    engine::Ref<engine::Entity> target;
    float damage = 0;
    /// Degrees per second around `target`.
    float speed = 0;
    /// Seconds until it may hit again.
    float timeDame = 0;
    /// Seconds of pause after a hit.
    float startTimeDame = 0.5f;
    /// Degrees between the shot directions of neighbouring balls.
    float angle = 0;
    /// Seconds to the next combo shot.
    float timeCombo = 1;
    /// Seconds between combo shots.
    float startTimeCombo = 1;
    /// Template of the combo shot (Combo_ElectricBall).
    engine::Ref<engine::Entity> bulletCombo;
    bool combo = false;
    /// The ball's index in its window.
    int32_t id = 0;
    /// Pooled flash at each hit; may be empty.
    engine::Ref<engine::Entity> effectHit;

    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override { Touch(other); }
    void OnSensorStay(engine::Shape& other) override { Touch(other); }

  private:
    void Shoot();
    void Touch(engine::Shape& other);
};

} // namespace game
