#pragma once
// Glutmon roars, opens its mouth, drags the hero and the crowd in and bites whatever is inside.
// The roar clip calls MouthOpened, Yummy and MouthClosed.
#include <cstdint>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class Enemy;

class Glutmon_Movement : public engine::Behaviour<Glutmon_Movement> {
  public:
    engine::Ref<engine::Animator> g_anim;
    engine::Ref<Enemy> g_enemy;
    /// The pulling area (Glutmon_Cyclone).
    engine::Ref<engine::Entity> CycloneZone;
    /// The biting area (Glutmon_Absorb).
    engine::Ref<engine::Entity> MouthZone;
    /// Contact damage put aside while the mouth is open.
    int32_t curDamage = 0;
    float skill_cd = 0;
    float startSkill_cd = 10;

    void Start() override;
    void Update() override;
    void MouthOpened();
    void Yummy();
    void MouthClosed();
    bool CallOperation(std::string_view name) override;

  private:
    bool m_open = false;
};

} // namespace game
