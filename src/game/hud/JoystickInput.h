#pragma once
// The on-screen joystick as a component: the engine's floating joystick fed from the Input service
// once per frame. The hero reads Horizontal()/Vertical(); the HUD draws from `joystick`.
#include "engine/core/Entity.h"
#include "engine/input/FloatingJoystick.h"

namespace game {

class JoystickInput : public engine::Behaviour<JoystickInput> {
  public:
    engine::FloatingJoystickDef def;
    engine::FloatingJoystick joystick;

    /// -1..1, right positive; refreshed at most once per frame, whoever asks first.
    float Horizontal();
    /// -1..1, up positive.
    float Vertical();

    void OnCreate() override { joystick.SetDef(def); }
    void OnDeactivate() override { joystick.Reset(); }
    void Update() override { Refresh(); }

  private:
    void Refresh();
    long long m_lastFrame = -1;
};

} // namespace game
