#pragma once
// Stands in for a gem, food or chest until the pickups' own templates exist: the drop lies where
// it fell and vanishes (back to the pool) when the hero touches it. It grants nothing.
#include "engine/core/Entity.h"

namespace content {

class DropPlaceholder : public engine::Behaviour<DropPlaceholder> {
  public:
    /// Drops collected so far in this process (tests and headless summaries read it).
    static inline int collected = 0;

    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace content
