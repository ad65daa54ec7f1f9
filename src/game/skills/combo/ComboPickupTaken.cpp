/*
 * Handles a pickup's exit when the player touches it: sound, rising label, then removal. Sound and
 * label are both optional, and the pickup is removed without them too.
 */
#include "game/skills/combo/ComboPickupTaken.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hud/FloatingText.h"
#include "game/meta/PlaysoundOnStart.h"

namespace game {

namespace {
constexpr engine::Vec3 kLabelLift{0, 1.1f, 0};
} // namespace

void ComboPickupTaken::Start() {
    _playsoundOnStart = Get<PlaysoundOnStart>();
}

void ComboPickupTaken::OnSensorBegin(engine::Shape& other) {
    engine::Entity& hero = other.entity();
    // A pickup that is already inactive ignores the touch.
    if (!hero.HasTag("Player") || !entity().IsActiveInTree()) return;
    // A touch can arrive before Start has cached the sound, hence the second lookup.
    if (PlaysoundOnStart* sound = _playsoundOnStart ? _playsoundOnStart.Get() : Get<PlaysoundOnStart>())
        sound->PlaySound(volume);
    if (!label.empty() && t_label)
        FloatingText::Spawn(t_label.Get(), hero.transform.Position() + kLabelLift, labelColor, label);
    // No second touch before the end-of-frame destruction.
    if (auto* own = Get<engine::Shape>()) own->SetEnabled(false);
    world().Destroy(&entity());
}

} // namespace game
