#pragma once
// On a shadow clone only (the hero carries it switched off): keeps the clone at a fixed offset from
// the hero it was copied from, without a body of its own.
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class Skill_Clone : public engine::Behaviour<Skill_Clone> {
  public:
    engine::Ref<engine::Body> rb;
    /// The hero followed.
    engine::Ref<engine::Entity> _warrior;
    float x_ = 0, y_ = 0;

    void Start() override { rb = Get<engine::Body>(); }
    void Update() override;
    /// From now on, every frame: own position = the player's + (x, y, 0).
    void FollowPlayer(engine::Entity* player, float x, float y);
    /// Removes the clone's body, so it neither pushes nor is pushed.
    void DestroyRigi();
};

} // namespace game
