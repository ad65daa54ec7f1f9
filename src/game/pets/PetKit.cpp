/*
 * Holds the stateless helpers the companions call from their own timers and updates. The caller
 * keeps the target and the cooldown and passes in positions and ranges. Searches and distance
 * tests use the full 3D position, while an aimed shot flies in the x-y plane.
 */
#include "game/pets/PetKit.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/hero/NearestTagged.h"

namespace game::pets {

namespace {
constexpr float kFollowSeconds = 3;
// The spot beside the hero: each axis a whole offset from -4 up to 3.
constexpr int kScatterLow = -4, kScatterHigh = 4;
} // namespace

engine::Entity* NearestTarget(engine::World& world, std::string_view tag, engine::Vec3 from, float range,
                              engine::Entity* current) {
    const NearestTagged nearest = FindNearestTagged(world, tag, from);
    // With no tagged object at all the caller's target stays. Otherwise range decides: at 15, a
    // nearest object at distance 15 is returned and one at 16 gives null.
    if (nearest.count == 0) return current;
    return nearest.distance <= range ? nearest.object : nullptr;
}

bool Within(engine::Vec3 from, const engine::Entity& target, float range) {
    return engine::Vec3::Distance(from, target.transform.Position()) <= range;
}

void FaceTowardX(engine::Entity& pet, float x) {
    auto* sprite = pet.FindInChildren<engine::SpriteRenderer>();
    if (sprite) sprite->flipX = pet.transform.Position().x >= x;
}

void FollowStep(engine::Entity& pet, const engine::Entity& hero, float maxDistance) {
    const engine::Vec3 heroAt = hero.transform.Position();
    if (engine::Vec3::Distance(pet.transform.Position(), heroAt) > maxDistance) {
        engine::Random& random = pet.world().random();
        const auto a = static_cast<float>(random.Range(kScatterLow, kScatterHigh));
        const auto b = static_cast<float>(random.Range(kScatterLow, kScatterHigh));
        // The destination is fixed when the walk starts. With the hero at (10, 5), draws of -4 and
        // 3 send the pet to (6, 8). The farthest spot, -4 on both axes, lies about 5.7 units from
        // the hero.
        engine::Tweens::Move(&pet, heroAt + engine::Vec3{a, b, 0}, kFollowSeconds);
    }
    FaceTowardX(pet, heroAt.x);
}

engine::Entity* TakeAimedShot(engine::World& world, engine::Entity* projectile, engine::Vec3 from,
                              engine::Vec3 at) {
    if (!projectile) return nullptr;
    engine::Entity* shot = world.pool().Take(projectile, from, projectile->transform.Rotation());
    if (!shot) return nullptr;
    // Dropping depth before normalizing keeps the speed in the plane constant: an offset of (3, 4)
    // becomes (0.6, 0.8) and a velocity of (9, 12).
    const engine::Vec2 dir = (at - from).xy().Normalized();
    if (auto* body = shot->Get<engine::Body>()) body->SetVelocity(dir * kShotSpeed);
    // The angle is measured from the positive x axis, so a shot flying straight up turns by 90
    // degrees.
    shot->transform.Rotate({0, 0, std::atan2(dir.y, dir.x) * engine::kRad2Deg});
    return shot;
}

} // namespace game::pets
