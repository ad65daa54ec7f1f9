#pragma once
// The Mage's bolts, one kind per template: blue hits and is gone, yellow also stuns, red explodes and
// keeps hitting whatever touches its blast for a quarter of a second.
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Bullet_Mage : public engine::Behaviour<Bullet_Mage> {
  public:
    bool isRed = false;
    bool isBlue = false;
    bool isYellow = false;
    /// Set outright by the Mage (not reset between uses).
    float damage = 0;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::Animator> _animator;
    /// The bolt's circle collider; the red bolt's explosion widens it.
    engine::Ref<engine::CircleShape> circleShape;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// The sprite's colour at the first frame, restored on every later use of a red bolt.
    engine::Color red;
    /// The collider's radius at the first frame, restored likewise.
    float radius = 0;

    void Start() override;
    void OnActivate() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
