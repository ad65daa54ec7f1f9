#pragma once
// The Plague Doctor's bottle (also the Singed skill's): flies until it meets an enemy, breaks there
// into a poison cloud that renews the poison of every enemy inside each frame and adds a stack to
// each enemy that walks in, up to `poisonLimit`.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Toxic_Bottle : public engine::Behaviour<Toxic_Bottle> {
  public:
    /// Enemies inside the cloud.
    std::vector<engine::Ref<engine::Entity>> Enemies;
    /// The sprite's colour at the start of every use (the cloud's fade changes it).
    engine::Color colorstart = engine::Color::White();
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Seconds of poison each renewal writes.
    float TimePoisonous = 0;
    /// Damage of one poison hit.
    float damage = 0;
    /// Seconds the cloud lasts after the break.
    float timeDestroy = 2;
    int32_t poisonStack = 0;
    int32_t poisonLimit = 0;

    void OnActivate() override;
    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorEnd(engine::Shape& other) override;

  private:
    /// True while the body is being taken away (see OnSensorBegin).
    bool m_breaking = false;
};

} // namespace game
