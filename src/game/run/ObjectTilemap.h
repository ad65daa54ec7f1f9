#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

/// A tile-map collider that takes no action when touched.
class ObjectTilemap : public engine::Behaviour<ObjectTilemap> {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Collider2D> collider;

    void Start() override;
};

} // namespace game
