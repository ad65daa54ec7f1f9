#pragma once
// The two sound channels: one-shot effects for everyone and the mute toggles. One instance lives
// across scene loads (a second one removes its object). Mute states are not saved between launches.
#include <functional>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Entity.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiButton.h"

namespace game {

class SoundManager : public engine::Behaviour<SoundManager> {
  public:
    /// The live instance; empty once it is destroyed.
    static inline engine::Ref<SoundManager> instance;

    engine::AudioChannel _musicSource = engine::AudioChannel::Music;
    engine::AudioChannel _effectSource = engine::AudioChannel::Effects;
    /// Not used by any behaviour.
    engine::Color mute = engine::Color::Hex(0x8A8F9E);
    engine::Color unmute = engine::Color::White();
    engine::Ref<engine::UiButton> BGM;
    engine::Ref<engine::UiButton> Effect;
    /// Clip lookup by name for components that name their clips (set by the content).
    std::function<const engine::AudioClip*(std::string_view)> clips;

    void OnCreate() override;

    /// Sets the effect channel's volume, then plays `clip` once on it.
    void PlaySound(const engine::AudioClip& clip, float volume);
    /// The named clip, or null when unknown or no lookup is set.
    const engine::AudioClip* Clip(std::string_view name) const;
    /// Flip the mute state of the music / effect channel.
    void ToggleMusic();
    void ToggleEffects();

    bool CallOperation(std::string_view name) override;

  private:
    engine::AudioSystem* Audio() const;
};

} // namespace game
