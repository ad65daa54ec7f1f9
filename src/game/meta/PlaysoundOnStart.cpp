/*
 * Looks up a clip by name in the live SoundManager and plays it there; without a manager, or when
 * the lookup gives null, the request is dropped silently.
 */
#include "game/meta/PlaysoundOnStart.h"

#include "game/meta/SoundManager.h"

namespace game {

namespace {
constexpr float kStartVolume = 0.2f;
} // namespace

void PlaysoundOnStart::Start() {
    if (PlayOnStart && SoundManager::instance) PlaySound(kStartVolume);
}

void PlaysoundOnStart::PlaySound(float volume) {
    PlaySoundFX(_audioClip, volume);
}

void PlaysoundOnStart::PlaySoundFX(std::string_view clip, float volume) {
    SoundManager* sounds = SoundManager::instance.Get();
    if (!sounds) return;
    if (const engine::AudioClip* c = sounds->Clip(clip)) sounds->PlaySound(*c, volume);
}

} // namespace game
