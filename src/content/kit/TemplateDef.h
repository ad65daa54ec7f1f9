#pragma once
// A template described as data: what it shows, how it moves, what it touches, how it glows and what
// it says. BuildTemplate (TemplateBuilder.h) makes one from it in a fixed order; the part builders
// (TemplateParts.h) add single parts for templates that need them in another order.
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
class Entity;
}

namespace content {

/// The sprite (its look may be missing: it then draws nothing, but clips and rules still find it).
struct LookPart {
    /// Atlas name of the look; null: `id` is used.
    const char* name = nullptr;
    /// A look found up front (used when `name` is null).
    engine::LookId id = engine::kNoLook;
    /// A missing look draws nothing without a warning (art that may not exist yet).
    bool quiet = false;
    /// Name of a child that carries the sprite, free to scale and turn apart from the shapes;
    /// null: the sprite sits on the template itself.
    const char* child = nullptr;
    /// Local scale of the sprite's child (x, y); unused on the template itself (see TemplateDef::scale).
    engine::Vec2 scale{1, 1};
    /// Lower draws first (behind).
    int sortingOrder = 0;
    engine::Color tint = engine::Color::White();
    /// Mirrored about the look's pivot (art facing left on a mirrored root).
    bool flipX = false;
};

/// A physics body for the free-floating top-down world: no gravity, and by default it never turns.
struct BodyPart {
    engine::BodyType type = engine::BodyType::Dynamic;
    /// kg; 0 or less: from the shapes' density and area.
    float mass = 1;
    /// Linear damping, 1/s.
    float linearDrag = 0;
    bool freezeRotation = true;
    /// Multiplies the world gravity.
    float gravityScale = 0;
    /// Only senses: moved by the engine outside the physics solver, its sensors matched by the
    /// engine's own grid (shots and pickups, of which thousands may be about).
    bool overlapOnly = false;
};

enum class ShapeKind { Circle, Box, Capsule };

/// A collision shape and the layers it meets.
struct ShapePart {
    ShapeKind kind = ShapeKind::Circle;
    /// Circle: world units before scale.
    float radius = 0.5f;
    /// Box and capsule: full width and height, world units before scale.
    engine::Vec2 size{1, 1};
    /// Centre in the object's local space.
    engine::Vec2 offset{};
    /// Capsule: the long axis.
    engine::CapsuleDirection2D direction = engine::CapsuleDirection2D::Vertical;
    /// Reports overlaps only, never pushes.
    bool isSensor = true;
    /// Physics layer name; null or unknown (or no physics world): layer 0.
    const char* layer = nullptr;
    /// The one layer it may touch (ANDed with its layer's row); null or unknown: no further limit.
    const char* meets = nullptr;
    /// Off until game code switches it on (items landing, blasts).
    bool enabled = true;
};

/// `part` as a circle of `radius`.
constexpr ShapePart Circle(ShapePart part, float radius) {
    part.kind = ShapeKind::Circle;
    part.radius = radius;
    return part;
}
/// `part` as a box of `size` centred on `offset`.
constexpr ShapePart Box(ShapePart part, engine::Vec2 size, engine::Vec2 offset = {}) {
    part.kind = ShapeKind::Box;
    part.size = size;
    part.offset = offset;
    return part;
}
/// `part` as a capsule of `size` along `direction`.
constexpr ShapePart Capsule(ShapePart part, engine::Vec2 size,
                            engine::CapsuleDirection2D direction = engine::CapsuleDirection2D::Vertical) {
    part.kind = ShapeKind::Capsule;
    part.size = size;
    part.direction = direction;
    return part;
}

/// `part` switched off until game code turns it on.
constexpr ShapePart SwitchedOff(ShapePart part) {
    part.enabled = false;
    return part;
}

/// A point light on the template.
struct LightPart {
    engine::Color color = engine::Color::White();
    /// World units it reaches, scaled by the object's scale.
    float radius = 3;
    /// Multiplies the colour.
    float intensity = 1;
    /// Off until game code or a clip lights it.
    bool enabled = true;
};

/// The sound player and, for shots, the hit flash.
struct VoicePart {
    /// Sound bank clip; null: a silent player that rules and clips play through.
    const char* clip = nullptr;
    /// Speaks on every activation through a ShotFx (pooled objects), before the object's own rules.
    bool eachLife = false;
    /// ShotFx: volume of the voice, 0..1.
    float volume = 0.3f;
    /// ShotFx: the flash template taken from the pool on a hit; null: none. Implies a ShotFx.
    engine::Entity* hitFlash = nullptr;
};

/// A whole template; a part left out is not built. Built in this order: tag, scale, the sprite on
/// the template, the body, the sprite's child, the shape, the light, the voice.
struct TemplateDef {
    const char* name = "";
    /// Null: untagged.
    const char* tag = nullptr;
    /// Uniform local scale of the template.
    float scale = 1;
    std::optional<LookPart> look{};
    std::optional<BodyPart> body{};
    std::optional<ShapePart> shape{};
    std::optional<LightPart> light{};
    std::optional<VoicePart> voice{};
};

// The shapes and bodies the game's templates share.

/// A trigger on the hero's shot layer that meets only enemies (hero shots pass walls).
inline constexpr ShapePart kHeroShotSensor{.layer = "HeroProjectile", .meets = "Enemy"};
/// A trigger on "Pickup": the hero's magnet and body find it.
inline constexpr ShapePart kPickupSensor{.layer = "Pickup"};
/// The same, off until the thrown item lands and its rules switch it on.
inline constexpr ShapePart kLandingPickupSensor = SwitchedOff(kPickupSensor);
/// A hostile trigger on "EnemyProjectile": it meets the hero.
inline constexpr ShapePart kEnemyShotSensor{.layer = "EnemyProjectile"};
/// What lies on the ground to be picked up: it slides to a stop when pushed. Hundreds may lie about
/// and none needs the solver, so the engine's own grid matches them.
inline constexpr BodyPart kPickupBody{.linearDrag = 8, .overlapOnly = true};
/// A light shot that flies by its velocity.
inline constexpr BodyPart kShotBody{.mass = 0.1f};
/// A light shot that only senses what it flies through.
inline constexpr BodyPart kSensingShotBody{.mass = 0.1f, .overlapOnly = true};
/// Moved by game code or tweens; its triggers still report.
inline constexpr BodyPart kCarriedBody{.type = engine::BodyType::Kinematic};

} // namespace content
