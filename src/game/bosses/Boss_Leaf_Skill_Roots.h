#pragma once
// Roots bursting out of the ground under the hero; their animation hands them back to the pool.
#include <cstdint>
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class Boss_Leaf_Skill_Roots : public engine::Behaviour<Boss_Leaf_Skill_Roots> {
  public:
    /// Set by the boss after taking the roots; 0 when enabled.
    int32_t Damage = 0;

    void OnActivate() override;
    void OnSensorBegin(engine::Shape& other) override;
    /// Called by the roots' animation at its end.
    void DestroyGameobjet();
    bool CallOperation(std::string_view name) override;
};

} // namespace game
