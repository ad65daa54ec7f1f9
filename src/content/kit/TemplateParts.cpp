/*
 * Turns plain part descriptions into live components on an entity, one helper for each kind of
 * part. Names of looks and physics layers are resolved through the atlas and the world's
 * PhysicsWorld service, and both fall back to a default when these are absent. Every shape passes
 * through Fill, which sets the shared fields and hands the layer work to PlaceOnLayer. Each Add
 * function attaches its component at once and returns it, so the order of calls sets the component
 * order and callers can adjust the result.
 */
#include "content/kit/TemplateParts.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/hero/attacks/ShotFx.h"
#include "game/meta/PlaysoundOnStart.h"

namespace content {

using engine::Entity;

namespace {

engine::LookId LookOf(const engine::TextureAtlas* atlas, const LookPart& look) {
    // A name wins over an id: look.id is read only when no name is given.
    if (!look.name) return look.id;
    return look.quiet ? FindLookQuietly(atlas, look.name) : FindLook(atlas, look.name);
}

void Fill(engine::Shape& shape, const Entity& go, const ShapePart& part) {
    shape.isSensor = part.isSensor;
    shape.offset = part.offset;
    PlaceOnLayer(shape, go.world(), part.layer, part.meets);
    // Only switches off. An enabled part leaves the shape in the state it was created with.
    if (!part.enabled) shape.SetEnabled(false);
}

} // namespace

engine::LookId FindLook(const engine::TextureAtlas* atlas, const char* name) {
    return atlas ? atlas->Find(name) : engine::kNoLook;
}

engine::LookId FindLookQuietly(const engine::TextureAtlas* atlas, const char* name) {
    // Has is asked first, so Find never sees an unknown name and has nothing to warn about.
    return atlas && atlas->Has(name) ? atlas->Find(name) : engine::kNoLook;
}

int LayerIndex(const engine::World& world, const char* name) {
    const auto* physics = world.Service<engine::PhysicsWorld>();
    // IndexOf is negative for an unknown name; the clamp folds that into layer 0, so the result
    // can always serve as an index.
    return physics && name ? std::max(0, physics->Layers().IndexOf(name)) : 0;
}

engine::SpriteRenderer* AddSprite(Entity& go, const engine::TextureAtlas* atlas, const LookPart& look) {
    Entity* holder = &go;
    // look.scale is applied only to a child. Without one the sprite sits on go itself, whose own
    // scale stays untouched.
    if (look.child) {
        holder = go.world().CreateObject(look.child, &go);
        holder->transform.SetLocalScale({look.scale.x, look.scale.y, 1});
    }
    auto* sprite = holder->Add<engine::SpriteRenderer>();
    sprite->look = LookOf(atlas, look);
    sprite->color = look.tint;
    sprite->flipX = look.flipX;
    sprite->sortingOrder = look.sortingOrder;
    return sprite;
}

engine::Body* AddBody(Entity& go, const BodyPart& part) {
    auto* body = go.Add<engine::Body>();
    body->bodyType = part.type;
    body->mass = part.mass;
    body->linearDrag = part.linearDrag;
    body->freezeRotation = part.freezeRotation;
    body->gravityScale = part.gravityScale;
    body->overlapOnly = part.overlapOnly;
    return body;
}

engine::Shape* AddShape(Entity& go, const ShapePart& part) {
    switch (part.kind) {
    case ShapeKind::Box:
        return AddBox(go, part, part.size, part.offset);
    case ShapeKind::Capsule:
        return AddCapsule(go, part, part.size, part.direction);
    case ShapeKind::Circle:
        // Circle leaves the switch for the shared return below, which also gives a kind outside
        // the three cases a result.
        break;
    }
    return AddCircle(go, part, part.radius);
}

engine::CircleShape* AddCircle(Entity& go, const ShapePart& part, float radius) {
    auto* circle = go.Add<engine::CircleShape>();
    circle->radius = radius;
    Fill(*circle, go, part);
    return circle;
}

engine::BoxShape* AddBox(Entity& go, const ShapePart& part, engine::Vec2 size, engine::Vec2 offset) {
    auto* box = go.Add<engine::BoxShape>();
    box->size = size;
    Fill(*box, go, part);
    // Must follow Fill, which writes part.offset. The argument wins, so a caller that omits it
    // gets a box centred on the entity whatever the part says.
    box->offset = offset;
    return box;
}

engine::CapsuleShape* AddCapsule(Entity& go, const ShapePart& part, engine::Vec2 size,
                                 engine::CapsuleDirection2D direction) {
    auto* capsule = go.Add<engine::CapsuleShape>();
    capsule->size = size;
    capsule->direction = direction;
    Fill(*capsule, go, part);
    return capsule;
}

void PlaceOnLayer(engine::Shape& shape, const engine::World& world, const char* layer, const char* meets) {
    shape.layer = LayerIndex(world, layer);
    const auto* physics = world.Service<engine::PhysicsWorld>();
    if (!physics || !meets) return;
    const engine::PhysicsLayers& layers = physics->Layers();
    // An unknown name leaves the mask as it was instead of building one from a layer that does not
    // exist.
    if (layers.IndexOf(meets) >= 0) shape.mask = layers.MaskOf({meets});
}

engine::Light2D* AddGlow(Entity& go, const LightPart& part) {
    auto* light = go.Add<engine::Light2D>();
    light->color = part.color;
    light->radius = part.radius;
    light->intensity = part.intensity;
    if (!part.enabled) light->SetEnabled(false);
    return light;
}

engine::TrailRenderer* AddTrail(Entity& go, float width, engine::Color head, float seconds, bool emitting) {
    auto* trail = go.Add<engine::TrailRenderer>();
    trail->style.time = seconds;
    trail->style.startWidth = width;
    trail->style.startColor = head;
    // Same colour with zero alpha, so the tail fades out without shifting in hue.
    trail->style.endColor = {head.r, head.g, head.b, 0};
    trail->emitting = emitting;
    return trail;
}

game::PlaysoundOnStart* AddVoice(Entity& go, const VoicePart& part) {
    // Added ahead of the sound player so that it comes first in component order; its link to the
    // player is filled in below, once both exist.
    game::ShotFx* fx = part.eachLife || part.hitFlash ? go.Add<game::ShotFx>() : nullptr;
    auto* voice = go.Add<game::PlaysoundOnStart>();
    // A null clip keeps whatever the component starts with.
    if (part.clip) voice->_audioClip = part.clip;
    if (fx) {
        fx->effect = part.hitFlash;
        fx->voice = voice;
        fx->volume = part.volume;
    }
    return voice;
}

} // namespace content
