#pragma once
// Arrows at the screen's edge pointing to what matters off screen: each living boss the director
// brought and each chest not yet opened. The content builds a few markers; more targets than
// markers leave the farthest-listed ones unmarked.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiImage.h"

namespace game {

class SpawnDirector;

class EdgeMarkers : public engine::Behaviour<EdgeMarkers> {
  public:
    struct Marker {
        engine::Ref<engine::Entity> root; ///< placed by its centre, from the layer's bottom-left
        engine::Ref<engine::UiImage> arrow;
        engine::Ref<engine::UiImage> icon;
    };
    /// Where a marker goes: the point on the edge band (canvas units, y up) and the arrow's
    /// direction as one of eight (0 = right, counter-clockwise by 45 degrees).
    struct Spot {
        engine::Vec2 at;
        int direction = 0;
    };

    engine::Ref<SpawnDirector> director;
    std::vector<Marker> markers;
    /// One arrow look per direction, as in Spot.
    std::array<std::string, 8> arrowLooks;
    std::string bossIcon, chestIcon;
    engine::Color bossColor = engine::Color::White(), chestColor = engine::Color::White();
    /// Canvas units between a marker's centre and the screen's edge.
    float inset = 44;
    /// The same for the top edge, where the HUD's bar and clock sit.
    float topInset = 44;
    /// Panels that come and go at the top (the boss bar): while one shows, top markers keep below
    /// it, their centres `clearGap` canvas units under its lower edge.
    std::vector<engine::Ref<engine::Entity>> keepBelow;
    float clearGap = 32;
    /// Pieces standing at the screen's side (the row of skill icons): a marker that would cover one
    /// slides along its edge past it, its centre `clearGap` canvas units beyond. A piece with
    /// children counts as its shown children together.
    std::vector<engine::Ref<engine::Entity>> keepClearOf;
    /// Canvas units across a marker, for the overlap with those pieces.
    float markerSize = 54;

    /// After the camera has followed the hero.
    void AfterFrame() override;

    /// The spot for a target at `target` (canvas units, y up) on a screen of `size` seen from its
    /// centre; empty when the target is on screen. `topInset` (`inset` when below 0) is the band's
    /// distance from the top edge.
    static std::optional<Spot> Place(engine::Vec2 target, engine::Vec2 size, float inset,
                                     float topInset = -1);

  private:
    struct Target {
        engine::Vec3 position;
        bool boss;
    };
    std::vector<Target> m_targets;
    std::vector<engine::Entity*> m_found;
    void CollectTargets();
    /// The top band's inset for this frame: `topInset`, or deeper under a shown `keepBelow` panel.
    float TopInset(float scale) const;
    /// `at` (canvas units, y up) moved off the pieces of `keepClearOf` along the edge it lies on.
    engine::Vec2 SlidePast(engine::Vec2 at, engine::Vec2 size, float scale) const;
};

} // namespace game
