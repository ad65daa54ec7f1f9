#pragma once
// The UI's look in one place: colours, corner radii and font sizes every default widget starts from.
// Sizes are reference pixels (the canvas scales them to the window).

#include "engine/core/Math.h"

namespace engine {

/// Colour multipliers a selectable applies per state. Channels above 1 brighten (clamped on output).
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{1.14f, 1.14f, 1.14f, 1};
    Color pressed{0.82f, 0.82f, 0.86f, 1};
    Color disabled{0.62f, 0.62f, 0.66f, 0.8f};
};

/// Defaults for widget fields and for the parts no widget owns (focus ring, drop-down list).
struct UiTheme {
    // Panels (UiImage with a corner radius).
    Color panelColor = Color::Hex(0x1A2030); // opaque: a panel above another hides it whole
    Color panelBorder = Color::Hex(0x3D4A6B);
    float panelRadius = 14.0f;
    float borderWidth = 2.0f;
    Color shadowColor{0.0f, 0.0f, 0.02f, 0.45f};
    float shadowOffset = 5.0f; ///< straight down
    float shadowBlur = 10.0f;

    // Text.
    Color textColor = Color::White();
    Color textOutline = Color::Hex(0x0A0D16);
    Color mutedText = Color::Hex(0xB7C0D8);
    int outline = 2;
    int bodyFontSize = 24;
    int smallFontSize = 18;
    int titleFontSize = 42;
    int buttonFontSize = 26;

    // Buttons: a face over a darker lip that the face sinks into when pressed.
    Color buttonColor = Color::Hex(0x3A8EDB);
    float buttonRadius = 12.0f;
    float buttonDepth = 5.0f;
    ColorBlock tints;

    // Inputs: slider track, toggle box, drop-down field and its list.
    Color accent = Color::Hex(0xF2B233);
    Color toggleOn = Color::Hex(0x45BF64);
    Color fieldColor = Color::Hex(0x2A3350);
    Color fieldBorder = Color::Hex(0x56648C);
    Color trackColor = Color::Hex(0x0B0F1A, 0.92f);
    Color trackBorder = Color::Hex(0x2E3856);
    float fieldRadius = 8.0f;
    Color listHighlight = Color::Hex(0x3A8EDB, 0.45f);

    // Keyboard and gamepad focus.
    Color focusColor = Color::Hex(0xFFE27A);
    float focusWidth = 3.0f;
    float focusGap = 4.0f; ///< between the widget's edge and the ring
};

/// The theme widgets take their field defaults from.
inline constexpr UiTheme kDefaultTheme{};

} // namespace engine
