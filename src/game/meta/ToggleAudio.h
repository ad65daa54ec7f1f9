#pragma once
// Mute buttons bound to the sound manager's channels.
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class ToggleAudio : public engine::Behaviour<ToggleAudio> {
  public:
    bool _toggleMusic = false;
    bool _toggleEffect = false;

    /// The effect channel if `_toggleEffect`, then the music channel if `_toggleMusic`.
    void Toggle();
    void ToggleMusic();
    void ToggleSoundEffect();

    bool CallOperation(std::string_view name) override;
};

} // namespace game
