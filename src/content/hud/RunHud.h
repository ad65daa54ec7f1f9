#pragma once
// The run scene's screen: the HUD over the play field and every panel that opens during a run.
// Two canvases: the HUD (order 0) and the panels (order 20, above the level-up cards). Nothing is
// bound here; the run's components take these widgets and hook the buttons to their operations.
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {
class World;
}

namespace game {
class JoystickView;
class JoystickInput;
} // namespace game

namespace content {

/// Colours and sizes of the run HUD (canvas reference px of 1280 x 720).
struct RunHudDef {
    /// The speed button's face while the pointer is over it / after it left (BT_Speed's over, exit).
    engine::Color speedOver = engine::Color::Hex(0x6CC3FF);
    engine::Color speedExit = engine::Color::Hex(0x2F76C4);
    engine::Gradient expGradient =
        engine::Gradient({{engine::Color::Hex(0x38A8F0), 0.0f}, {engine::Color::Hex(0x7FE3FF), 1.0f}});
    /// The boss bar's colours from empty to full.
    engine::Gradient bossGradient = engine::Gradient({{engine::Color::Hex(0xB3261E), 0.0f},
                                                      {engine::Color::Hex(0xE5383B), 0.5f},
                                                      {engine::Color::Hex(0xFF7A45), 1.0f}});
    int clockFontSize = 48;
    int counterFontSize = 26;
    float expBarHeight = 22.0f;
    float bossBarWidth = 520.0f;
    /// Knob travel of the on-screen joystick, reference px.
    float joystickRadius = 72.0f;
};

struct RunHudOptions {
    /// Builds the debug panel with its "Gold" and "Die" buttons.
    bool debug = false;
    /// Shows the joystick from the start (phones and --touch).
    bool touch = false;
    RunHudDef def;
};

/// A panel that covers the run: its root (hidden at start), the dim under it and its title.
struct ModalRefs {
    engine::Ref<engine::Entity> root;
    engine::Ref<engine::UiImage> blocker; ///< full screen, takes every press
    engine::Ref<engine::UiImage> panel;
    engine::Ref<engine::UiText> title;
};

/// A side panel (stats, inventory, magic book, settings): placeholder content under `body`.
struct SidePanelRefs {
    engine::Ref<engine::Entity> root; ///< hidden at start; does not block the run
    engine::Ref<engine::UiText> title;
    engine::Ref<engine::Entity> body; ///< the area under the title, for the panel's content
    engine::Ref<engine::UiText> placeholder;
};

struct RunHudRefs {
    engine::Ref<engine::Canvas> hudCanvas;
    engine::Ref<engine::Canvas> panelCanvas;
    engine::Ref<engine::Entity> hud; ///< everything always on screen

    // Experience.
    engine::Ref<engine::UiSlider> expSlider;
    engine::Ref<engine::UiImage> expFill;
    engine::Ref<engine::UiText> levelText; ///< "LV 1"

    // Counters.
    engine::Ref<engine::UiText> clockText; ///< "00:00"
    engine::Ref<engine::UiText> killsText;
    engine::Ref<engine::UiImage> killsIcon;
    engine::Ref<engine::UiText> goldText;
    engine::Ref<engine::UiImage> goldIcon;

    // Speed and pause (top right).
    engine::Ref<engine::Entity> speedButtonObject; ///< bt_speed
    engine::Ref<engine::UiButton> speedButton;
    engine::Ref<engine::UiImage> speedImage; ///< the face BT_Speed colours
    engine::Ref<engine::UiText> speedText;   ///< "X1"
    engine::Ref<engine::UiButton> pauseButton;

    // Pause menu.
    ModalRefs pause;
    engine::Ref<engine::UiButton> pauseContinue, pauseRestart, pauseExit;
    engine::Ref<engine::UiButton> statsButton, inventoryButton, magicBookButton, settingsButton;
    SidePanelRefs stats, inventory, magicBook, settings;

    // Loss.
    ModalRefs lose;
    engine::Ref<engine::UiButton> loseContinue, loseRestart, loseExit;
    engine::Ref<engine::Entity> loseResults; ///< the results area
    engine::Ref<engine::UiText> loseResultsText;
    engine::Ref<engine::UiText> loseContinues; ///< "Continues left: N"

    // Run complete.
    ModalRefs complete;
    engine::Ref<engine::UiText> completeTime; ///< "Time: 0:0"
    engine::Ref<engine::UiButton> completeContinue, completeExit;

    // Debug (only with options.debug).
    engine::Ref<engine::Entity> debugPanel;
    engine::Ref<engine::UiButton> debugGold, debugDie;

    // Boss bar: the root stays active (found by its "HealthBar_Boss" tag); `bossChill` are its
    // visible parts, hidden until a boss shows them.
    engine::Ref<engine::Entity> bossBar;
    engine::Ref<engine::UiSlider> bossSlider;
    engine::Ref<engine::UiImage> bossFill;
    engine::Ref<engine::UiText> bossName;
    engine::Ref<engine::UiText> bossHealth;
    std::vector<engine::Ref<engine::Entity>> bossChill;

    // On-screen joystick (active only in touch play).
    engine::Ref<engine::Entity> joystick;
    engine::Ref<game::JoystickView> joystickView;
    engine::Ref<game::JoystickInput> joystickInput; ///< the stick the hero reads
    engine::Ref<engine::UiImage> joystickBase, joystickKnob;
};

/// Builds both canvases as scene roots. The HUD shows; every panel starts hidden.
RunHudRefs BuildRunHud(engine::World& world, const RunHudOptions& options = {});

} // namespace content
