/*
 * Gives the hero's touch its feedback and then removes the pickup. Sound and label are each
 * optional, and a missing one does not stop the removal.
 */
#include "game/skills/ComboPickupTaken.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/run/FloatingText.h"

namespace game {

namespace {
constexpr engine::Vec3 kLabelLift{0, 1.1f, 0};
} // namespace

void ComboPickupTaken::Start() {
    _playsoundOnStart = GetComponent<PlaysoundOnStart>();
}

void ComboPickupTaken::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& hero = other.gameObject();
    // A pickup that is already inactive gives no feedback and is not destroyed here.
    if (!hero.CompareTag("Player") || !gameObject().ActiveInHierarchy()) return;
    // A touch may arrive before Start has filled the cached reference, so the component is then
    // looked up directly.
    if (PlaysoundOnStart* sound =
            _playsoundOnStart ? _playsoundOnStart.Get() : GetComponent<PlaysoundOnStart>())
        sound->PlaySound(volume);
    if (!label.empty() && t_label)
        FloatingText::Spawn(t_label.Get(), hero.transform.Position() + kLabelLift, labelColor, label);
    // No second touch before the end-of-frame destruction.
    if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
    world().Destroy(&gameObject());
}

} // namespace game
