/*
 * Registers one instance for all callers and sends its calls to the audio service, which is looked
 * up each time; without that service they do nothing.
 */
#include "game/meta/SoundManager.h"

#include "engine/core/World.h"

namespace game {

void SoundManager::OnCreate() {
    if (SoundManager* live = instance.Get(); live && live != this) {
        // The live instance keeps a lookup it already has and takes the newcomer's only to fill a
        // gap.
        if (!live->clips) live->clips = clips;
        world().Destroy(&entity());
        return;
    }
    instance = this;
    world().KeepAcrossScenes(&entity());
}

engine::AudioSystem* SoundManager::Audio() const {
    return world().Service<engine::AudioSystem>();
}

void SoundManager::PlaySound(const engine::AudioClip& clip, float volume) {
    if (engine::AudioSystem* audio = Audio()) {
        // PlayOneShot takes no volume, so the level has to be set on the channel first.
        audio->SetVolume(_effectSource, volume);
        audio->PlayOneShot(clip);
    }
}

const engine::AudioClip* SoundManager::Clip(std::string_view name) const {
    return clips ? clips(name) : nullptr;
}

void SoundManager::ToggleMusic() {
    if (engine::AudioSystem* audio = Audio()) audio->ToggleMute(_musicSource);
}

void SoundManager::ToggleEffects() {
    if (engine::AudioSystem* audio = Audio()) audio->ToggleMute(_effectSource);
}

bool SoundManager::CallOperation(std::string_view name) {
    if (name == "ToggleMusic")
        ToggleMusic();
    else if (name == "ToggleEffects")
        ToggleEffects();
    else
        return false;
    return true;
}

} // namespace game
