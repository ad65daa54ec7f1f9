#pragma once
// The mini-bosses' skill clips on top of their walk and attack. Boss clips move the "Body" child.
//   "Roar"              Glutmon: swells, gapes (MouthOpened), trembles, snaps (Yummy), MouthClosed
//   "Skill1"            Pumpking: winds up and throws (Pumking_Teleport); bool "Nightmare" while the hero is
//   blind "Pumking_Teleport"  Pumpking: played on arrival, grows back out of nothing "jumpAttack" Slimo:
//   squashes, stretches through the 1.5 s leap "acid"              Slimo: puffs up and spits (AcidAttack)
// The acid child's own clips: "Idle" (hidden, harmless), "Attack" (splash, live in its middle).
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

struct GlutmonTuning;
struct PumpkingTuning;
struct SlimoTuning;

/// `base` with Glutmon's trigger "Roar" and its clip.
std::shared_ptr<const engine::AnimatorController>
MakeGlutmonController(const engine::AnimatorController& base, const GlutmonTuning& t, float bodyScale);

/// `base` with Pumpking's throw, its arrival and the bool "Nightmare".
std::shared_ptr<const engine::AnimatorController>
MakePumpkingController(const engine::AnimatorController& base, const PumpkingTuning& t, float bodyScale);

/// `base` with Slimo's leap and spit.
std::shared_ptr<const engine::AnimatorController> MakeSlimoController(const engine::AnimatorController& base,
                                                                      const SlimoTuning& t, float bodyScale);
/// The acid child's controller.
std::shared_ptr<const engine::AnimatorController> MakeAcidController(const SlimoTuning& t);

} // namespace content
