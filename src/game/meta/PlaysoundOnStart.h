#pragma once
// The per-object sound player other components call. Playback comes with the sound manager.
#include <string>

#include "engine/core/GameObject.h"

namespace game {

class PlaysoundOnStart : public engine::Behaviour<PlaysoundOnStart> {
public:
    /// Name of the object's own clip in the sound bank.
    std::string _audioClip;
    bool PlayOnStart = false;

    void PlaySound(float volume);
    void PlaySoundFX(const std::string& clip, float volume);
};

} // namespace game
