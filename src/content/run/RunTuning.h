#pragma once
// Run-control and HUD values the scenes give the run components.
#include "engine/ui/Gradient.h"

namespace content {

/// The run manager's scene values.
struct RunDef {
    /// Top of the speed button's cycle 1, 1.25, ... (1 plus a multiple of 0.25).
    float maxGameSpeed = 2.0f;
    /// The kill count reaches the save only above this; keeps a quick quit from overwriting a
    /// good record with a handful of kills.
    int enemyDieMax = 100;
};

/// The HUD widgets' scene values.
struct HudDef {
    /// Seconds a floating number stays up before it goes back to the pool.
    float floatingTimeDestroy = 0.7f;
    /// Seconds a pooled hit or death effect lives (DestroyEffect).
    float effectTimeDestroy = 0.5f;
};

/// Health bar fill: red when nearly empty, through amber, to green when full.
inline engine::Gradient HealthGradient() {
    return engine::Gradient({{engine::Color::Hex(0xD93A2E), 0.0f},
                             {engine::Color::Hex(0xE8A33B), 0.45f},
                             {engine::Color::Hex(0x4CC35A), 1.0f}});
}

inline constexpr RunDef kRun{};
inline constexpr HudDef kHud{};

} // namespace content
