#pragma once
// Puts a copy of a pet template into the world a while into the run, so what it reads when it
// wakes (the run's gold) is the gold of that moment.
#include "engine/core/Entity.h"

namespace content {

class PetAppearance : public engine::Behaviour<PetAppearance> {
  public:
    engine::Ref<engine::Entity> pet;
    engine::Vec3 at;
    /// Game seconds from the run's first frame.
    float delay = 0;
    /// The copy, once it is out.
    engine::Ref<engine::Entity> placed;

    void Start() override;
};

} // namespace content
