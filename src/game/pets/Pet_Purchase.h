#pragma once
// A companion found in the world: standing next to it with enough gold revives it for its price,
// after which it follows the hero and its Pet_AttackRange shoots.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/render/TextMesh.h"

namespace game {

class Pet_Purchase : public engine::Behaviour<Pet_Purchase> {
  public:
    /// Share of the hero's damage the revived companion deals.
    static constexpr float kDamageDivisor = 3;

    /// Holds the bool "Revive".
    engine::Ref<engine::Animator> anim;
    int32_t costToRevive = 0;
    engine::Ref<engine::Entity> player;
    /// Leash distance to the hero once revived.
    float maxDistance = 5;
    bool canRevive = false;
    bool reviveOrNot = false;
    /// The price label among its children.
    engine::Ref<engine::TextMesh> reviveText;

    void OnCreate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorEnd(engine::Shape& other) override;

    bool Revived() const;

  private:
    /// Draws the price once the run manager holds the run's gold; false while it does not yet.
    bool Price();
    void ShowPrice();

    bool m_priced = false;
};

} // namespace game
