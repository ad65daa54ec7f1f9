#pragma once
// The mini-bosses' skill clips on top of their walk and attack. Boss clips move the "Body" child.
//   "Roar"              Glutmon: swells, gapes (MouthOpened), trembles, snaps (Yummy), MouthClosed
//   "Skill1"            Pumpking: winds up and throws (Pumking_Teleport); bool "Nightmare" while the hero is blind
//   "Pumking_Teleport"  Pumpking: played on arrival, grows back out of nothing
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

struct GlutmonTuning;
struct PumpkingTuning;

/// `base` with Glutmon's trigger "Roar" and its clip.
std::shared_ptr<const engine::AnimatorController> MakeGlutmonController(const engine::AnimatorController& base,
                                                                        const GlutmonTuning& t, float bodyScale);

/// `base` with Pumpking's throw, its arrival and the bool "Nightmare".
std::shared_ptr<const engine::AnimatorController> MakePumpkingController(const engine::AnimatorController& base,
                                                                         const PumpkingTuning& t, float bodyScale);

} // namespace content
