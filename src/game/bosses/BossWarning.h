#pragma once
// A pooled telegraph on the ground: pulses while a boss skill is about to land there, then goes
// back to the pool.
#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class BossWarning : public engine::Behaviour<BossWarning> {
  public:
    /// Seconds shown per pool life.
    float lifetime = 0.6f;
    /// Pulses per second.
    float pulse = 6;
    engine::Ref<engine::SpriteRenderer> sprite;

    void OnActivate() override;
    void Update() override;

  private:
    float m_age = 0;
    engine::Vec3 m_scale{1, 1, 1};
    bool m_scaleKnown = false;
};

} // namespace game
