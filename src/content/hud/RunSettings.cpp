/*
 * Fills the run's settings side panel with switches, volume bars and a HUD size list, and ties
 * them to the live audio and setting services. BuildRunSettings stretches the panel, lays out the
 * rows by index, then attaches the handlers and a SettingsView that gets the same switches. The
 * comfort controls are gathered in one ComfortRefs, which BindComfort receives once it is full.
 */
#include "content/hud/RunSettings.h"

#include "content/hud/SidePanelKit.h"
#include "content/meta/ComfortControls.h"
#include "content/meta/MenuViews.h"
#include "engine/core/World.h"
#include "engine/ui/UiToggle.h"
#include "game/hud/GUI_Manager.h"
#include "game/meta/SettingManager.h"
#include "game/meta/ToggleAudio.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;

// The height must fit the rows. Ten rows with the body's inset of 8 end at 8 + 9 * 44 + 40 = 444
// px down the body, so another row needs a panel about 44 px taller.
struct RunSettingsDef {
    float panelHeight = 572;
    float rowHeight = 40;
    float rowStep = 44;
    int captionFont = 19;
    float captionWidth = 158;
    Vec2 toggleSize{86, 34};
    /// The volume bars get a row of their own under their switch: beside it they were a dot.
    float volumeBarWidth = 180;
};
constexpr RunSettingsDef kSettings;

// `shown` is the caption on screen when it is shorter than the row's name.
engine::UiToggle* SwitchRow(World& world, const SidePanelRefs& panel, int index, const char* caption,
                            const char* shown = nullptr) {
    // The row object is named after `caption` even when `shown` replaces the text: the effects row
    // is "Row_Sound effects" but reads "Effects".
    Entity* row = sidepanel::Row(world, panel, index, kSettings.rowHeight, kSettings.rowStep,
                                 std::string("Row_") + caption);
    sidepanel::Caption(world, row, 12, kSettings.captionWidth, shown ? shown : caption, kSettings.captionFont)
        ->color = Color::White();
    auto* t = Node(world, row, "Toggle", kRight, {-8, 0}, kSettings.toggleSize)->Add<engine::UiToggle>();
    t->isOn = true;
    t->label = "On";
    t->fontSize = 20;
    return t;
}

} // namespace

RunSettingsRefs BuildRunSettings(World& world, const RunHudRefs& hud, game::GUI_Manager* gui) {
    RunSettingsRefs out;
    const SidePanelRefs& panel = hud.settings;
    Entity* root = panel.root.Get();
    // Without a panel the refs come back empty. The test also guards the rows below, since
    // sidepanel::Row returns null when there is no body.
    if (!root || !panel.body) return out;
    sidepanel::FitHeight(panel, kSettings.panelHeight);

    ComfortRefs comfort;
    // The bar and its two step buttons are written through the references straight into `comfort`.
    auto volumeRow = [&](int index, const char* name, engine::Ref<engine::UiSlider>& bar,
                         engine::Ref<engine::UiButton>& down, engine::Ref<engine::UiButton>& up) {
        Entity* row = sidepanel::Row(world, panel, index, kSettings.rowHeight, kSettings.rowStep, name);
        AddVolume(world, row, 8, kSettings.volumeBarWidth, bar, down, up);
    };
    engine::UiToggle* music = SwitchRow(world, panel, 0, "Music");
    volumeRow(1, "Row_Music volume", comfort.music, comfort.musicDown, comfort.musicUp);
    engine::UiToggle* effects = SwitchRow(world, panel, 2, "Sound effects", "Effects");
    volumeRow(3, "Row_Effects volume", comfort.effects, comfort.effectsDown, comfort.effectsUp);
    engine::UiToggle* numbers = SwitchRow(world, panel, 4, "Damage numbers");
    engine::UiToggle* hints = SwitchRow(world, panel, 5, "First-run hints");
    // These three switches get no handler here; they reach BindComfort through `comfort`, as do
    // the volume bars and the size list.
    comfort.shake = SwitchRow(world, panel, 6, "Screen shake");
    comfort.flashing = SwitchRow(world, panel, 7, "Reduce flashing");
    comfort.focus = SwitchRow(world, panel, 8, "Pause when away");
    Entity* scaleRow =
        sidepanel::Row(world, panel, 9, kSettings.rowHeight, kSettings.rowStep, "Row_HUD size");
    sidepanel::Caption(world, scaleRow, 12, kSettings.captionWidth, "HUD size", kSettings.captionFont)
        ->color = Color::White();
    auto* scale = Node(world, scaleRow, "Dropdown", kRight, {-8, 0}, {120, 36})->Add<engine::UiDropdown>();
    scale->fontSize = 18;
    comfort.uiScale = scale;
    out.comfort = comfort;
    out.music = music, out.effects = effects, out.floatingText = numbers, out.hints = hints;

    // The switches flip the live services, which outlive this scene; the view shows their state.
    auto* audio = root->Add<game::ToggleAudio>();
    engine::Ref<game::ToggleAudio> audioRef = audio;
    // The handler ignores the switch's new value and flips the service, as do the two below. It
    // must therefore run once per real change: an extra call would leave switch and sound in
    // opposite states.
    music->onValueChanged = [audioRef](bool) {
        if (auto* a = audioRef.Get()) a->ToggleMusic();
    };
    effects->onValueChanged = [audioRef](bool) {
        if (auto* a = audioRef.Get()) a->ToggleSoundEffect();
    };
    // The setting manager is looked up at the moment of the change, and without one the change has
    // no effect on the setting.
    numbers->onValueChanged = [](bool) {
        if (auto* s = game::SettingManager::settingManager.Get()) s->ToggleFloatingText();
    };
    auto* view = root->Add<SettingsView>();
    view->music = music, view->effects = effects, view->floatingText = numbers, view->hints = hints;
    SettingsView::BindHints(*hints);
    // Has to follow the last assignment to `comfort`, or a control would be passed on as an empty
    // ref.
    BindComfort(*root, comfort);

    // The button keeps a handle and tests it on the press, so with a null `gui` the press does
    // nothing.
    engine::Ref<game::GUI_Manager> guiRef = gui;
    out.close = sidepanel::AddCloseButton(world, panel, [guiRef] {
        if (game::GUI_Manager* g = guiRef.Get()) g->ActiveSetting();
    });
    return out;
}

} // namespace content
