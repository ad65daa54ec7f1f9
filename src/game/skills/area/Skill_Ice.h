#pragma once
// The ice field's slowing circle, on a child of the field: grown to the field's size at its first
// frame, it slows every enemy that walks in unless it is slowed already.
#include "engine/core/Entity.h"
#include "engine/physics/CircleShape.h"

namespace game {

class Enemy;
class Enemy_Effect;
class Skill_Ice_OR;

class Skill_Ice : public engine::Behaviour<Skill_Ice> {
  public:
    engine::Ref<Skill_Ice_OR> _skillIceOr;
    /// The last enemy touched, and its effects.
    engine::Ref<Enemy> e;
    engine::Ref<Enemy_Effect> ef;
    engine::Ref<engine::CircleShape> circle;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
