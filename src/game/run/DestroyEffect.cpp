#include "game/run/DestroyEffect.h"

#include "engine/core/World.h"

namespace game {

// Asked every frame; the pool keeps the first deadline, so the first frame decides.
void DestroyEffect::Update() {
    world().pool().Return(&entity(), timeDestroy);
}

} // namespace game
