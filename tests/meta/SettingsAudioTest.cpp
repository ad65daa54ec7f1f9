// Settings and audio: the resolution entries, quality, the floating-number switch, the mute toggles,
// one-shot sounds, and the services that keep one instance across scene loads.
#include "MetaFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/meta/SettingManager.h"
#include "game/meta/SoundManager.h"
#include "game/meta/ToggleAudio.h"

using namespace meta_test;

namespace {

// Tests the settings and sound services over a silent audio system and, where a test asks for one,
// an offscreen renderer. Each load of scene 0 builds a settings manager with its dropdown and
// panel, and a sound manager; the first managers live on through later loads and take the new
// scene's panel. The settings and panel pointers are rewritten at each load, so after a second
// load tests go through the static instances. Tests that change the renderer call OpenScreen
// before OpenMenu.
class Settings : public MetaFixture {
  protected:
    Settings() {
        AudioOptions silent;
        // No output device is opened, so the tests also run on machines without sound.
        silent.openDevice = false;
        audio.emplace(silent);
        world.SetService(&*audio);
        buildMenu = [this](World&) {
            settings = world.CreateObject("SettingManager")->Add<game::SettingManager>();
            settings->quality = {0, 1, 2};
            settings->dropdownRes = world.CreateObject("Resolution")->Add<UiDropdown>();
            settings->dropdownRes->options = {"1920 x 1080", "1280 x 720", "800 x 480"};
            settings->settingTable = world.CreateObject("SettingsPanel");
            // The panel starts hidden, which the tests rely on: the first flip has to open it.
            settings->settingTable->Activate(false);
            panel = settings->settingTable.Get();
            sounds = world.CreateObject("SoundManager")->Add<game::SoundManager>();
            // Stands in for the clip lookup: it notes each requested name and hands out the same
            // clip for any of them. The clip belongs to the fixture, so the pointer outlives the
            // scene.
            sounds->clips = [this](std::string_view name) -> const AudioClip* {
                asked.emplace_back(name);
                return &clip;
            };
        };
    }
    ~Settings() override {
        // The members of this class are destroyed before the world in the base class. Ending the
        // objects here lets them go while audio and renderer still exist.
        world.DestroyAllObjects();
        render.reset();
    }
    void OpenMenu() {
        world.LoadSceneNow(0);
        Tick();
    }
    /// An offscreen screen the settings can change.
    bool OpenScreen() {
        RendererConfig config;
        config.offscreen = true;
        config.width = 1280;
        config.height = 720;
        // A renderer that cannot open is reported to the caller, whose assert then stops the test
        // before anything uses it.
        if (!renderer.Open(config)) return false;
        // Created only after the renderer is open, since it works through a pointer to it.
        render.emplace(&renderer, atlas);
        render->autoRender = false;
        render->Attach(world);
        return true;
    }

    std::optional<AudioSystem> audio;
    TextureAtlas atlas;
    Renderer renderer;
    std::optional<RenderSystem> render;
    AudioClip clip = AudioClip::FromFloat("blip", std::vector<float>(64, 0.5f));
    std::vector<std::string> asked;
    game::SettingManager* settings = nullptr; // this load's own (it goes when one lives already)
    Entity* panel = nullptr;                  // this load's settings panel
    game::SoundManager* sounds = nullptr;
};

} // namespace

TEST_F(Settings, ResolutionFollowsTheListEntryNotTheArgument) {
    ASSERT_TRUE(OpenScreen());
    OpenMenu();
    struct Case {
        int entry, passed;
        int width, height;
    };
    // The passed number always differs from the selected entry. With entry 2 and argument 0 the
    // result must be 800 x 480; going by the argument would give 1920 x 1080.
    for (const Case& c : {Case{2, 0, 800, 480}, Case{0, 2, 1920, 1080}, Case{1, 7, 1280, 720}}) {
        // Left windowed first, so the check below shows that choosing a resolution itself turns
        // full screen on.
        renderer.SetFullscreen(false);
        settings->dropdownRes->value = c.entry;
        settings->SetScreenRes(c.passed);
        EXPECT_EQ(renderer.Width(), c.width) << "entry " << c.entry;
        EXPECT_EQ(renderer.Height(), c.height);
        EXPECT_TRUE(renderer.IsFullscreen());
    }
    renderer.SetFullscreen(false);
    settings->dropdownRes->value = 3; // not an entry: nothing changes
    settings->SetScreenRes(3);
    // Still the size from the last case above, entry 1, because index 3 lies just past the three
    // entries.
    EXPECT_EQ(renderer.Width(), 1280);
    EXPECT_FALSE(renderer.IsFullscreen());
    settings->SetFullScreen(true);
    EXPECT_TRUE(renderer.IsFullscreen());
}

TEST_F(Settings, QualityEntryPicksItsPreset) {
    ASSERT_TRUE(OpenScreen());
    OpenMenu();
    // A shuffled table tells the entry from its preset: entry 1 must give preset 0, while the
    // builder's 0, 1, 2 would hide a missing lookup.
    settings->quality = {2, 0, 1};
    settings->ChangeQuality(1);
    EXPECT_EQ(renderer.Quality(), 0);
    settings->ChangeQuality(5);
    EXPECT_EQ(renderer.Quality(), 0) << "an unknown entry changes nothing";
}

TEST_F(Settings, SwitchesFlipWhateverTheirState) {
    OpenMenu();
    EXPECT_TRUE(settings->isShowFloatingText);
    settings->ToggleFloatingText();
    EXPECT_FALSE(settings->isShowFloatingText);
    // Despite its name the call flips the panel, so the first press opens it and the second closes
    // it.
    settings->CloseSetting();
    EXPECT_TRUE(settings->settingTable->IsSelfActive());
    settings->CloseSetting();
    EXPECT_FALSE(settings->settingTable->IsSelfActive());

    game::ToggleAudio music, both;
    music._toggleMusic = true;
    both._toggleMusic = both._toggleEffect = true;
    sounds->ToggleMusic();
    EXPECT_TRUE(audio->IsMuted(AudioChannel::Music));
    sounds->ToggleMusic();
    EXPECT_FALSE(audio->IsMuted(AudioChannel::Music)) << "two presses restore the music";
    audio->SetMuted(AudioChannel::Effects, true);
    // Each channel flips from its own state: effects go from muted to audible while music goes
    // from audible to muted, so the two are not forced to match.
    both.Toggle();
    EXPECT_FALSE(audio->IsMuted(AudioChannel::Effects));
    EXPECT_TRUE(audio->IsMuted(AudioChannel::Music));
    // The effects call ignores the object's flags: this one has just the music flag set, yet
    // effects flip and music stays as it was.
    music.ToggleSoundEffect();
    EXPECT_TRUE(audio->IsMuted(AudioChannel::Effects));
    EXPECT_TRUE(audio->IsMuted(AudioChannel::Music));
}

TEST_F(Settings, ServicesStayOneAcrossLoadsAndTakeTheNewPanel) {
    OpenMenu();
    game::SettingManager* first = game::SettingManager::settingManager.Get();
    game::SoundManager* firstSounds = game::SoundManager::instance.Get();
    first->ToggleFloatingText();
    first->CloseSetting(); // left open when the scene goes
    world.LoadSceneNow(1);
    Tick();
    EXPECT_EQ(game::SettingManager::settingManager.Get(), first) << "kept across loads";
    // The builder makes a second settings manager here, which gives way to the first, so the
    // checks go on using the pointer taken earlier.
    OpenMenu();
    Tick();
    EXPECT_EQ(game::SettingManager::settingManager.Get(), first);
    EXPECT_EQ(game::SoundManager::instance.Get(), firstSounds);
    EXPECT_FALSE(first->isShowFloatingText) << "the switch holds for the whole launch";
    EXPECT_EQ(first->settingTable.Get(), panel) << "the new scene's panel";
    // The old panel was open when its scene ended, but the new one starts hidden. The flip has to
    // follow the new panel's own state, or the first press would seem to do nothing.
    first->CloseSetting();
    EXPECT_TRUE(panel->IsSelfActive()) << "one press opens the new panel";
    int managers = 0;
    // Adds 1 for each root object of that name, so a leftover duplicate from the second load would
    // make it 2.
    for (Entity* root : world.Roots())
        managers += root->name == "SettingManager";
    EXPECT_EQ(managers, 1);
}

TEST_F(Settings, OneShotsSetTheEffectVolumeAndStartSoundsPlayAtAFifth) {
    // The present builder is copied into the capture before the assignment replaces it, so the new
    // one calls the old one and not itself. It runs first, which puts the sound manager in place
    // before the chest asks for a clip.
    buildMenu = [this, inner = buildMenu](World& w) {
        inner(w);
        auto* player = world.CreateObject("Chest")->Add<game::PlaysoundOnStart>();
        player->_audioClip = "chest_open";
        player->PlayOnStart = true;
    };
    OpenMenu();
    EXPECT_EQ(asked, std::vector<std::string>{"chest_open"});
    EXPECT_FLOAT_EQ(audio->Volume(AudioChannel::Effects), 0.2f);
    sounds->PlaySound(clip, 0.7f);
    // A one-shot sets the volume of the whole effects channel, so 0.7 replaces the 0.2 and is not
    // multiplied by it.
    EXPECT_FLOAT_EQ(audio->Volume(AudioChannel::Effects), 0.7f);
}
