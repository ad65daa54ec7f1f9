#pragma once
// Camera zoom per input kind: closer with the joystick.
#include "engine/core/Entity.h"
#include "engine/render/CameraFollow.h"

namespace game {

class Warrior;

class Camera_config : public engine::Behaviour<Camera_config> {
  public:
    /// The follow camera on the same object; taken before the first frame.
    engine::Ref<engine::CameraFollow> cam;
    engine::Ref<game::Warrior> Warrior;

    void Start() override;
};

} // namespace game
