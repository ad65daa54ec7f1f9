#pragma once
// The per-object sound player other components call; plays through the sound manager.
#include <string>
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class PlaysoundOnStart : public engine::Behaviour<PlaysoundOnStart> {
  public:
    /// Name of the object's own clip in the sound bank.
    std::string _audioClip;
    /// Plays the own clip at 0.2 before the first frame.
    bool PlayOnStart = false;

    void Start() override;
    /// The own clip at `volume` (0..1).
    void PlaySound(float volume);
    /// The named clip at `volume`.
    void PlaySoundFX(std::string_view clip, float volume);
};

} // namespace game
