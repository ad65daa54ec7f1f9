#pragma once
// Shakes the follow camera after heavy hits and boss slams: a kick sets a strength that fades out,
// and while it lasts the camera's offset jitters around where it was. Off when the player switched
// screen shake off; still while the run is paused.
#include "engine/core/Entity.h"
#include "engine/core/Math.h"

namespace engine {
class CameraFollow;
}

namespace game {

class ScreenShake : public engine::Behaviour<ScreenShake> {
  public:
    /// The live instance (the run's camera); empty when none.
    static inline engine::Ref<ScreenShake> instance;

    engine::Ref<engine::CameraFollow> camera;
    /// World units of jitter at strength 1.
    float maxOffset = 0.45f;
    /// Strength lost per second of game time.
    float decay = 2.5f;

    void OnCreate() override;
    void Update() override;
    /// Shakes at `strength` (0..1) unless a stronger shake is still running.
    void Kick(float strength);
    /// Kick on the live instance, if any.
    static void KickLive(float strength);
    float Strength() const { return m_strength; }

  private:
    float m_strength = 0;
    float m_clock = 0;
    engine::Vec2 m_base;
    bool m_baseKnown = false;
};

} // namespace game
