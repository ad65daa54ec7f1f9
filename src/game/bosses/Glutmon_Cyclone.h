#pragma once
// The wind round Glutmon's open mouth: pulls the hero against its steering and drags enemies in.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Collider2D;
}

namespace game {

class Glutmon_Cyclone : public engine::Behaviour<Glutmon_Cyclone> {
public:
    /// Where everything is pulled to; the sibling mouth area (Glutmon_Absorb) when unset.
    engine::Ref<engine::GameObject> glutMouth;
    std::vector<engine::Ref<engine::GameObject>> trapped;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

} // namespace game
