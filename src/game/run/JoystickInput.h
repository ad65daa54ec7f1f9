#pragma once
// The on-screen joystick as a component: the engine's floating joystick fed from the Input service
// once per frame. The hero reads Horizontal()/Vertical(); the HUD draws from `joystick`.
#include "engine/core/GameObject.h"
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

    void Awake() override { joystick.SetDef(def); }
    void OnDisable() override { joystick.Reset(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    long long m_lastFrame = -1;
};

} // namespace game
