#pragma once
// The parts of a template one at a time, for templates that need only some of them or need them in
// an order of their own (component order matters: e.g. a shot's voice before its rules).
#include "content/kit/TemplateDef.h"

namespace engine {
class BoxShape;
class CapsuleShape;
class CircleShape;
class Light2D;
class Shape;
class SpriteRenderer;
class TrailRenderer;
class World;
} // namespace engine

namespace game {
class PlaysoundOnStart;
}

namespace content {

/// The look `name`; kNoLook without an atlas. An unknown name warns once (TextureAtlas::Find).
engine::LookId FindLook(const engine::TextureAtlas* atlas, const char* name);
/// Same, without the warning: art that may not exist yet.
engine::LookId FindLookQuietly(const engine::TextureAtlas* atlas, const char* name);
/// The index of physics layer `name`; 0 (the default layer) when unknown or without a physics world.
int LayerIndex(const engine::World& world, const char* name);

/// The sprite on `go` itself, or on a new child `look.child` scaled by `look.scale`.
engine::SpriteRenderer* AddSprite(engine::Entity& go, const engine::TextureAtlas* atlas,
                                  const LookPart& look);
engine::Body* AddBody(engine::Entity& go, const BodyPart& body);
/// The shape `part.kind` says, on its layer, meeting what it meets.
engine::Shape* AddShape(engine::Entity& go, const ShapePart& part);
/// `part` as a circle of `radius`.
engine::CircleShape* AddCircle(engine::Entity& go, const ShapePart& part, float radius);
/// `part` as a box of `size` centred on `offset`.
engine::BoxShape* AddBox(engine::Entity& go, const ShapePart& part, engine::Vec2 size,
                         engine::Vec2 offset = {});
/// `part` as a capsule of `size` along `direction`.
engine::CapsuleShape* AddCapsule(engine::Entity& go, const ShapePart& part, engine::Vec2 size,
                                 engine::CapsuleDirection2D direction = engine::CapsuleDirection2D::Vertical);
/// Puts `shape` on layer `layer` (0 when unknown) and, when `meets` names a layer, limits it to that one.
void PlaceOnLayer(engine::Shape& shape, const engine::World& world, const char* layer,
                  const char* meets = nullptr);
engine::Light2D* AddGlow(engine::Entity& go, const LightPart& light);
/// A streak behind a moving object, `width` world units at the head in `head`, fading out to its
/// tail over `seconds`.
engine::TrailRenderer* AddTrail(engine::Entity& go, float width, engine::Color head, float seconds,
                                bool emitting = true);
/// The sound player (after a ShotFx when the voice speaks each life or has a hit flash).
game::PlaysoundOnStart* AddVoice(engine::Entity& go, const VoicePart& voice);

} // namespace content
