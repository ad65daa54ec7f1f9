#pragma once
// Pumpking's bullet leaves a hole of darkness where it lies two seconds after it is thrown.
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class ShadowBullet : public engine::Behaviour<ShadowBullet> {
  public:
    /// Pooled hole (Pumpking_Hole); none when unset.
    engine::Ref<engine::Entity> effectDestroy;

    void OnActivate() override;

  private:
    engine::Routine SpawnHole();
};

class Pumpking_Hole : public engine::Behaviour<Pumpking_Hole> {
  public:
    float timeDestroy = 3;

    void OnActivate() override { m_scheduled = false; }
    void Update() override;

  private:
    bool m_scheduled = false;
};

} // namespace game
