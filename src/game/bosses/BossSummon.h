#pragma once
// On a boss's summoned servant: nobody hands it a target, so it finds the hero by itself.
#include "engine/core/Entity.h"

namespace game {

class Enemy;

class BossSummon : public engine::Behaviour<BossSummon> {
  public:
    engine::Ref<Enemy> e;

    void Update() override;
};

} // namespace game
