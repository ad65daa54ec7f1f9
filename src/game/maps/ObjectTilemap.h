#pragma once
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"

namespace game {

/// A tile-map collider that takes no action when touched.
class ObjectTilemap : public engine::Behaviour<ObjectTilemap> {
  public:
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::Shape> collider;

    void Start() override;
};

} // namespace game
