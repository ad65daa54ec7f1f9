#pragma once
// Small pieces every boss behaviour and boss skill object shares.
#include <cstdint>
#include <string_view>

#include "engine/core/Entity.h"

namespace engine {
class Shape;
}

namespace game {

class Enemy;
class Warrior;

namespace bosses {

/// At or below half of the maximum: the point where boss skills grow stronger.
bool AtHalfHealth(const Enemy& e);
/// `base` turned by `angleDeg` about the depth axis: one spoke of a ring of skill objects.
engine::Quat RingTurn(const engine::Quat& base, float angleDeg);
/// The hero's Warrior when `other` belongs to the object tagged "Player", else null.
Warrior* HeroOf(engine::Shape& other);
/// A one-hit skill object's contact: hurts the hero by `damage` and hands `self` back to the pool.
/// False (nothing done) when `other` is not the hero.
bool HitHeroAndReturn(engine::Shape& other, int32_t damage, engine::Entity& self);
/// Plays a clip of the sound bank through the sound manager; silent without one.
void PlayBossSound(std::string_view clip, float volume);
/// Takes a copy of `tpl` from the pool and hands back its component T (null when either is missing).
template <class T>
T* TakeFromPool(engine::World& world, engine::Entity* tpl, engine::Vec3 at, engine::Quat rot);

} // namespace bosses
} // namespace game

#include "engine/core/World.h"

namespace game::bosses {

template <class T>
T* TakeFromPool(engine::World& world, engine::Entity* tpl, engine::Vec3 at, engine::Quat rot) {
    if (!tpl) return nullptr;
    engine::Entity* go = world.pool().Take(tpl, at, rot);
    return go ? go->Get<T>() : nullptr;
}

} // namespace game::bosses
