#pragma once
// The run's alerts over the HUD: the boss warning banner and the edge markers, built and wired to
// the running map's spawn director.
#include "content/hud/RunHud.h"

namespace game {
class SpawnDirector;
class BossAlert;
class EdgeMarkers;
} // namespace game

namespace content {

/// Tuning of the alerts (reference px of the 1280 x 720 canvas).
struct RunAlertsDef {
    /// Seconds of warning before each scheduled boss.
    float leadSeconds = 3;
    const char* sound = "boss_warning";
    float volume = 0.7f;
    engine::Color bannerTitle = engine::Color::Hex(0xFF6A55);
    engine::Color bannerName = engine::Color::Hex(0xFFE08A);
    /// Markers on screen at most (bosses first, then chests).
    int markers = 8;
    float markerSize = 54;
    /// Reference px from a marker's centre to the screen's edge.
    float inset = 40;
    /// The same at the top edge: below the level bar and the clock, which markers would cover.
    float topInset = 132;
    engine::Color bossColor = engine::Color::Hex(0xFF5A4A);
    engine::Color chestColor = engine::Color::Hex(0xFFC940);
    const char* bossIcon = "icon_skull";
    const char* chestIcon = "chest";
};

struct RunAlertsRefs {
    engine::Ref<engine::Entity> banner;
    engine::Ref<engine::UiText> bannerName;
    engine::Ref<game::BossAlert> alert;
    engine::Ref<game::EdgeMarkers> markers;
};

RunAlertsRefs BuildRunAlerts(engine::World& world, const RunHudRefs& hud, game::SpawnDirector* director,
                             const RunAlertsDef& def = {});

} // namespace content
