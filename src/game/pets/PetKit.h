#pragma once
// What every companion shares: the nearest-object search, the walk back to the hero, facing and the
// aimed pooled shot.
#include <string_view>

#include "engine/core/Entity.h"

namespace engine {
class SpriteRenderer;
class World;
} // namespace engine

namespace game::pets {

/// Units per second of every aimed pet shot.
inline constexpr float kShotSpeed = 15;

/// The next target of a repeating search: the nearest object tagged `tag` when it lies within
/// `range`, else none; `current` when no object carries the tag at all.
engine::Entity* NearestTarget(engine::World& world, std::string_view tag, engine::Vec3 from, float range,
                              engine::Entity* current);

/// Whether `target` lies within `range` of `from` (depth axis included).
bool Within(engine::Vec3 from, const engine::Entity& target, float range);

/// Mirrors the pet's look (drawn facing right) when it stands at or right of `x`.
void FaceTowardX(engine::Entity& pet, float x);

/// Farther than `maxDistance` from `hero`: a 3 s walk to a random spot a few units round it. Always
/// turns the pet towards the hero.
void FollowStep(engine::Entity& pet, const engine::Entity& hero, float maxDistance);

/// A copy of `projectile` from the pool at `from` with the template's rotation, sent at
/// `kShotSpeed` towards `at` and turned along its flight. Null without a template.
engine::Entity* TakeAimedShot(engine::World& world, engine::Entity* projectile, engine::Vec3 from,
                              engine::Vec3 at);

} // namespace game::pets
