/*
 * Pins the clone to the hero by overwriting its position each frame; if the hero is gone, it stays
 * where it was.
 */
#include "game/skills/clone/Skill_Clone.h"

#include "engine/core/World.h"

namespace game {

void Skill_Clone::FollowPlayer(engine::Entity* player, float x, float y) {
    _warrior = player;
    x_ = x;
    y_ = y;
}

void Skill_Clone::Update() {
    if (engine::Entity* p = _warrior.Get())
        transform().SetPosition(p->transform.Position() + engine::Vec3{x_, y_, 0});
}

void Skill_Clone::DestroyRigi() {
    auto* body = rb.Get();
    // This may be called before Start has filled rb.
    if (!body) body = Get<engine::Body>();
    if (body) world().Destroy(body);
    rb = nullptr;
}

} // namespace game
