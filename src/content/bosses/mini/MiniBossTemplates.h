#pragma once
// Gives the mini-boss templates (Glutmon, Pumpking, the Slimos) their behaviours, parts and clips.
//
// Order: after the boss templates are built (BuildBossTemplates calls it).
namespace engine {
class World;
class TextureAtlas;
} // namespace engine

namespace content {

/// A boss that already carries its behaviour is left alone.
void AttachMiniBosses(engine::World& world, const engine::TextureAtlas* atlas);

} // namespace content
