#include "game/meta/PlaysoundOnStart.h"

namespace game {

// Silent until the sound manager exists.
void PlaysoundOnStart::PlaySound(float) {}
void PlaysoundOnStart::PlaySoundFX(const std::string&, float) {}

} // namespace game
