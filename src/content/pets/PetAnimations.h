#pragma once
// The companions' animator controllers: a two-frame idle bob and one short clip per trigger (a
// glowing pulse with its sound, and the event the pet's logic waits for).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class AnimatorController;
class TextureAtlas;
} // namespace engine

namespace content {

struct PetClipDef {
    const char* state; // also the trigger's name
    float seconds = 0.4f;
    const char* sound = nullptr; // played on entering; may be null
    const char* event = nullptr; // operation called during the clip; may be null
    float eventAt = 0.5f;        // normalized time of the event
    engine::Color glow = engine::Color::White();
};

/// Idle on "<look>_0"/"<look>_1", plus `clips`. The look is drawn on the object's first child.
std::shared_ptr<const engine::AnimatorController>
MakePetController(engine::TextureAtlas* atlas, const std::string& look, const std::vector<PetClipDef>& clips);

/// The purchasable companion: curled up grey until the bool "Revive", then a chime and its idle.
std::shared_ptr<const engine::AnimatorController> MakeBuddyController(engine::TextureAtlas* atlas);

} // namespace content
