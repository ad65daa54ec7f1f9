/*
 * Passes mute presses on to the live sound manager, which is looked up at each press, so no
 * reference to it is held here; without a live one a press does nothing.
 */
#include "game/meta/ToggleAudio.h"

#include "game/meta/SoundManager.h"

namespace game {

void ToggleAudio::Toggle() {
    if (_toggleEffect) ToggleSoundEffect();
    if (_toggleMusic) ToggleMusic();
}

void ToggleAudio::ToggleMusic() {
    if (auto* s = SoundManager::instance.Get()) s->ToggleMusic();
}

void ToggleAudio::ToggleSoundEffect() {
    if (auto* s = SoundManager::instance.Get()) s->ToggleEffects();
}

bool ToggleAudio::CallOperation(std::string_view name) {
    if (name == "Toggle")
        Toggle();
    else if (name == "ToggleMusic")
        ToggleMusic();
    else if (name == "ToggleSoundEffect")
        ToggleSoundEffect();
    else
        return false;
    return true;
}

} // namespace game
