/*
 * After the delay, instantiates the referenced template and keeps the copy, provided the template
 * still exists.
 */
#include "content/pets/PetAppearance.h"

#include "engine/core/World.h"

namespace content {

void PetAppearance::Start() {
    Invoke([this] {
        if (engine::GameObject* tpl = pet.Get()) placed = world().Instantiate(tpl, at, engine::Quat::Identity());
    }, delay);
}

} // namespace content
