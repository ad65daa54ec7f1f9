/*
 * Counts the hero's touch and returns the drop to the pool.
 */
#include "content/enemies/DropPlaceholder.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace content {

void DropPlaceholder::OnTriggerEnter2D(engine::Collider2D& other) {
    // An inactive drop is ignored, so it is neither counted nor returned again.
    if (!other.gameObject().CompareTag("Player") || !gameObject().ActiveInHierarchy()) return;
    ++collected;
    world().pool().Return(&gameObject());
}

} // namespace content
