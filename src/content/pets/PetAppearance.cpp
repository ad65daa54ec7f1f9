/*
 * Waits `delay` after Start, then clones the template at `at` and remembers the copy; an empty
 * `pet` places nothing.
 */
#include "content/pets/PetAppearance.h"

#include "engine/core/World.h"

namespace content {

void PetAppearance::Start() {
    After(
        [this] {
            if (engine::Entity* tpl = pet.Get()) placed = world().Clone(tpl, at, engine::Quat::Identity());
        },
        delay);
}

} // namespace content
