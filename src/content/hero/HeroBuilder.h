#pragma once
// The hero's scene object "Character": every class in one object, its child areas and its bar.
#include "engine/core/Handle.h"

namespace engine {
class Entity;
class World;
class TextureAtlas;
} // namespace engine

namespace content {

struct HeroBodyDef {
    float capsuleWidth = 0.55f, capsuleHeight = 0.85f; // world units
    float magnetRadius = 1.0f;                         // reset after every frame from the skill table
    float sightRadius = 7.5f;                          // the hero's own light
    float barOffsetY = -0.72f;                         // the health bar under the feet
    float barWidthPx = 56, barHeightPx = 11;           // bar size in its own pixels
    float barFillInsetPx = 2, barBorderPx = 1;         // the fill inside the dark track
    float barPixelsPerUnit = 44;                       // a little wider than the hero
};
constexpr HeroBodyDef kHeroBody;

/// Builds "Character" (tag "Player") inside the scene being built; its creation reads "IDChar" and
/// the power-ups when the scene wakes. `damageText` is the floating-number template for its hits;
/// heals use "FloatingText_Gold" when the pickups are built first.
engine::Entity* BuildHero(engine::World& world, engine::TextureAtlas* atlas, engine::Entity* damageText);

/// The pooled floating-number template (a world text that rises and goes back to the pool).
engine::Entity* BuildFloatingTextTemplate(engine::World& world);

} // namespace content
