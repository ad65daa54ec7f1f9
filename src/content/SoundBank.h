#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Every sound of the game, synthesized once at start-up (the game ships no sound files).
/// Effects: "shoot", "slash", "hit", "enemy_die", "explosion", "hurt", "pickup_exp", "pickup_gold",
/// "pickup_item", "pickup_food", "levelup", "card_pick", "chest_open", "boss_warning", "click", "lose",
/// "win". Music loops: "music_menu", "music_run".
class SoundBank {
  public:
    /// Synthesizes every clip; a few tens of milliseconds in a release build.
    SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// The clip with that name. An unknown name logs a warning once and gives an empty clip,
    /// which plays as silence. The reference stays valid as long as the bank.
    const engine::AudioClip& Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// Every clip name, sorted.
    std::vector<std::string> Names() const;

  private:
    void Add(const std::string& name, const std::vector<float>& samples);

    std::map<std::string, engine::AudioClip, std::less<>> m_clips;
    engine::AudioClip m_silence;
    mutable std::set<std::string, std::less<>> m_warned;
};

} // namespace content
