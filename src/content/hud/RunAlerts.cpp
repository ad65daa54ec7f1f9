/*
 * Builds the banner and a pool of edge markers under the HUD, both hidden, and hands them to
 * BossAlert and EdgeMarkers. Those two behaviours share one host object and the same spawn
 * director. The code here only creates, wires and copies tuning values; the behaviours hold the
 * references they need to drive the widgets afterwards.
 */
#include "content/hud/RunAlerts.h"

#include <string>

#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "game/hud/BossAlert.h"
#include "game/hud/EdgeMarkers.h"
#include "game/spawning/SpawnDirector.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;

constexpr Color kBannerFace = Color::Hex(0x2A0E14, 0.88f);
constexpr Color kBannerEdge = Color::Hex(0xE5383B);

// The name label stays blank here and goes out through `out` with the banner's root, so this must
// run before BossAlert is wired.
void BuildBanner(World& world, Entity* hud, const RunAlertsDef& def, RunAlertsRefs& out) {
    engine::UiImage* plate = Box(world, hud, "BossWarning", kTop, {0, -196}, {600, 104}, kBannerFace, 14);
    plate->borderWidth = 3;
    plate->borderColor = kBannerEdge;
    plate->dropShadow = true;
    Entity* root = &plate->entity();
    Icon(world, root, "SkullLeft", kLeft, {18, 0}, {52, 52}, def.bossIcon);
    Icon(world, root, "SkullRight", kRight, {-18, 0}, {52, 52}, def.bossIcon);
    Label(world, root, "Title", kTop, {0, -8}, {460, 40}, "BOSS INCOMING", 32, def.bannerTitle);
    out.bannerName = Label(world, root, "Name", kBottom, {0, 10}, {460, 44}, "", 30, def.bannerName);
    root->Activate(false);
    out.banner = root;
}

// Makes def.markers markers up front, which caps how many can show at once.
void BuildMarkers(World& world, Entity* hud, const RunAlertsDef& def, game::EdgeMarkers& markers) {
    Entity* layer = Fill(world, hud, "EdgeMarkers");
    for (int i = 0; i < def.markers; ++i) {
        Entity* root = Node(world, layer, "Marker" + std::to_string(i), kBottomLeft, {0, 0},
                            {def.markerSize, def.markerSize});
        // With a central pivot and a bottom-left anchor, the anchored position is the marker's
        // centre measured from the layer's corner.
        if (auto* rt = root->Get<engine::RectTransform>()) rt->pivot = {0.5f, 0.5f};
        auto* arrow = root->Add<engine::UiImage>();
        arrow->preserveAspect = true;
        arrow->raycastTarget = false;
        // At the default size of 54 the icon is about 22.7 px wide and sits inside the arrow's
        // round badge.
        const float iconSize = def.markerSize * 0.42f;
        engine::UiImage* icon =
            Icon(world, root, "Icon", kCentre, {0, 0}, {iconSize, iconSize}, def.chestIcon);
        root->Activate(false);
        markers.markers.push_back({root, arrow, icon});
    }
    // The index is the direction in steps of 45 degrees counter-clockwise, so entry 2 points up.
    // The names must match those AddAlertLooks registers.
    for (size_t d = 0; d < markers.arrowLooks.size(); ++d)
        markers.arrowLooks[d] = "ui_edge_arrow_" + std::to_string(d);
    markers.bossIcon = def.bossIcon;
    markers.chestIcon = def.chestIcon;
    markers.bossColor = def.bossColor;
    markers.chestColor = def.chestColor;
    markers.inset = def.inset;
    markers.topInset = def.topInset;
    markers.markerSize = def.markerSize;
}

} // namespace

// Without a HUD entity nothing is created and the returned references stay empty.
RunAlertsRefs BuildRunAlerts(World& world, const RunHudRefs& hud, game::SpawnDirector* director,
                             const RunAlertsDef& def) {
    RunAlertsRefs out;
    Entity* parent = hud.hud.Get();
    if (!parent) return out;
    BuildBanner(world, parent, def, out);
    // A separate object, because the banner and markers start inactive and the behaviours must not
    // be switched off with them.
    Entity* host = world.CreateObject("RunAlerts");
    auto* alert = host->Add<game::BossAlert>();
    alert->director = director;
    alert->banner = out.banner;
    alert->t_name = out.bannerName;
    alert->leadTime = def.leadSeconds;
    alert->sound = def.sound;
    alert->volume = def.volume;
    out.alert = alert;
    auto* markers = host->Add<game::EdgeMarkers>();
    markers->director = director;
    BuildMarkers(world, parent, def, *markers);
    for (const auto& part : hud.bossChill)
        markers->keepBelow.push_back(part);
    out.markers = markers;
    return out;
}

} // namespace content
