/*
 * Gives the world its save notice, ad identifiers and comfort state, and builds the settings,
 * sound, music and continue pieces for a scene. PrepareMeta lists the save copies already set
 * aside; StartMeta lists them again and turns the difference into a notice, so the two must run in
 * that order, one on each side of the storage being opened. Both work on one shared BootState,
 * whose members the world then holds by address. Sound effects and music draw on a single sound
 * bank, and BuildAdsManager ties the loss panel to the ads manager.
 */
#include "content/meta/MetaServices.h"

#include <filesystem>
#include <set>

#include "content/hud/ContinuesLeft.h"
#include "content/hud/RunHud.h"
#include "content/meta/AdConfig.h"
#include "content/meta/MenuHud.h"
#include "content/meta/MetaTuning.h"
#include "content/meta/SaveNotice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SaveStore.h"
#include "game/ads/ADSManager.h"
#include "game/ads/ADS_Mob.h"
#include "game/ads/ADS_Video.h"
#include "game/ads/AdManager.h"
#include "game/hero/Warrior.h"
#include "game/meta/Comfort.h"
#include "game/meta/SettingManager.h"
#include "game/meta/SoundManager.h"
#include "game/run/GameManager.h"

namespace content {

namespace {

// One launch's boot state (tests boot several platforms in one process; each boot starts afresh).
struct BootState {
    std::set<std::filesystem::path> asideBefore;
    SaveNotice notice;
    game::ads::AdIdentifiers ads;
    game::Comfort comfort;
};
BootState& Boot() {
    // A function-local static keeps its address for the whole process, so the pointers StartMeta
    // gives to SetService still point here after a later boot assigns a fresh state over it.
    static BootState state;
    return state;
}

std::filesystem::path DataDir(const engine::Platform& platform) {
    return engine::DataDirectory::Resolve(platform.config().dataDir);
}

} // namespace

void PrepareMeta(engine::Platform& platform) {
    // StartMeta overwrites the notice and the identifiers anyway; the comfort state is set nowhere
    // else here, so this reset is what puts it back to its defaults.
    Boot() = BootState{};
    Boot().asideBefore = MovedAsideSaves(DataDir(platform));
}

void StartMeta(engine::Platform& platform) {
    BootState& boot = Boot();
    const std::filesystem::path dir = DataDir(platform);
    boot.notice = NoticeFor(boot.asideBefore, MovedAsideSaves(dir));
    // A copy newly set aside takes precedence. Storage configured to stay in memory is unsaved on
    // purpose, so it must not raise the warning.
    if (boot.notice.message.empty() && !platform.config().memoryStorage)
        boot.notice = UnsavedNotice(platform.save().FilePath(), platform.save().IsPersistent());
    if (!boot.notice.message.empty()) engine::log::Warn(boot.notice.message);
    boot.ads = LoadAdConfig(dir);
    platform.world().SetService(&boot.notice);
    platform.world().SetService(&boot.ads);
    platform.world().SetService(&boot.comfort);
}

const SoundBank& GameSounds() {
    // Built at the first call and kept until the process ends, so the bank is not tied to any one
    // scene.
    static const SoundBank bank;
    return bank;
}

void AddSettingsAndSound(engine::World& world, const MenuRefs* ui) {
    auto* settings = world.CreateObject("SettingManager")->Add<game::SettingManager>();
    const SettingsDef def;
    settings->quality = def.quality;
    // Without a UI the manager still gets its quality list, but the dropdowns and the panel are
    // left as they were.
    if (ui) {
        settings->dropdownQuality = ui->qualityDropdown;
        settings->dropdownRes = ui->resolutionDropdown;
        settings->settingTable = ui->settingsPanel;
    }
    auto* sounds = world.CreateObject("SoundManager")->Add<game::SoundManager>();
    sounds->clips = [](std::string_view name) -> const engine::AudioClip* { return &GameSounds().Get(name); };
}

void MusicLoop::Start() {
    // A world with no audio system simply plays no music.
    if (auto* audio = world().Service<engine::AudioSystem>()) audio->PlayMusic(GameSounds().Get(clip));
}

game::ADSManager* BuildAdsManager(engine::World& world, game::Warrior* hero, game::GameManager* gm,
                                  const RunHudRefs& hud) {
    engine::Entity* go = world.CreateObject("AdsManager");
    auto* video = go->Add<game::ADS_Video>();
    go->Add<game::ADS_Mob>();
    go->Add<game::AdManager>();
    auto* ads = go->Add<game::ADSManager>();
    ads->aDS_Video = video;
    ads->war = hero;
    ads->gm = gm;
    ads->loseMenu = hud.lose.root;
    if (hud.loseContinue) ads->again = &hud.loseContinue->entity();
    ads->joystick = hud.joystick;
    ads->countDie = kContinue.countDie;
    ads->timeBatu = kContinue.timeBatu;
    if (engine::UiText* left = hud.loseContinues.Get()) {
        // The counter sits on the label's own entity and is handed both the manager and the label.
        auto* line = left->entity().Add<ContinuesLeft>();
        line->ads = ads;
        line->label = left;
    }
    if (engine::UiButton* button = hud.loseContinue.Get()) {
        // The handler holds a Ref, not the raw pointer, so a click when the manager can no longer
        // be found does nothing.
        engine::Ref<game::ADSManager> ref = ads;
        button->onClick = [ref] {
            if (game::ADSManager* a = ref.Get()) a->ContinueGame();
        };
    }
    return ads;
}

} // namespace content
