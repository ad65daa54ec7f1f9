#pragma once
// The meta game's pieces both scenes share: the settings and sound services, the music loop, the
// sound bank, and what the boot hands the menu (the save notice) and the ad clients (identifiers).
#include <string>

#include "content/SoundBank.h"
#include "engine/core/Entity.h"

namespace engine {
class Platform;
class World;
} // namespace engine

namespace game {
class ADSManager;
class GameManager;
class Warrior;
} // namespace game

namespace content {

struct MenuRefs;
struct RunHudRefs;

/// Before the platform opens its storage: notes the save copies already moved aside.
void PrepareMeta(engine::Platform& platform);
/// After it opened: publishes the save notice (when the open had to move the save aside) and the ad
/// identifiers read from configuration.
void StartMeta(engine::Platform& platform);

/// Every synthesized sound, made on first use.
const SoundBank& GameSounds();

/// Adds "SettingManager" and "SoundManager" to the scene being built; where live ones exist already
/// these hand over `settingsUi`'s controls (if any) and go.
void AddSettingsAndSound(engine::World& world, const MenuRefs* settingsUi);

/// Loops a music clip from before the scene's first frame.
class MusicLoop : public engine::Behaviour<MusicLoop> {
  public:
    std::string clip;
    void Start() override;
};

/// The run scene's "AdsManager" object (continue after death and the two ad clients), bound to the
/// loss panel's continue button.
game::ADSManager* BuildAdsManager(engine::World& world, game::Warrior* hero, game::GameManager* gm,
                                  const RunHudRefs& hud);

} // namespace content
