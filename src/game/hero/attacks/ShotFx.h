#pragma once
// The cosmetics of a pooled basic shot whose own rules have none: its voice each time it is fired
// (a sound player on its own would speak only in the shot's first life) and a flash where it meets
// an enemy. It sits before the shot's own component on the template, so it still hears a hit after
// which the shot goes straight back to the pool.
#include "engine/core/Entity.h"

namespace game {

class PlaysoundOnStart;

class ShotFx : public engine::Behaviour<ShotFx> {
  public:
    /// Pooled flash template; it returns itself when its animation ends. Empty: no flash.
    engine::Ref<engine::Entity> effect;
    /// The shot's voice, played when it is fired; may be empty.
    engine::Ref<PlaysoundOnStart> voice;
    float volume = 0.3f;

    void OnActivate() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
