#pragma once
// Frame-swapping animator controllers for the characters' pixel-art looks.
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class TextureAtlas;
} // namespace engine

namespace content {

struct WalkCycleDef {
    float frameSeconds = 0.16f;  // one walk frame
    float attackSeconds = 0.22f; // the attack pose
    float walkThreshold = 0.01f; // "Speed" above this walks
};

/// Idle, Walk (two frames) and an Attack pose on the trigger "Attack", switched by the float "Speed"
/// (the squared input length the hero writes). Looks are "<base>", "<base>_0", "<base>_1",
/// "<base>_atk"; missing frames fall back to the base look. Works without an atlas (no frames).
std::shared_ptr<engine::AnimatorController>
MakeHeroController(engine::TextureAtlas* atlas, const std::string& base, const WalkCycleDef& def = {});

} // namespace content
