#pragma once
// The bosses' skill clips on top of their walk and attack, and the clips of their skill objects.
//
// Boss clips move the "Body" child (the first child) only. Event frames (normalized time):
//   "Tele_In"   1.0 s  fades out turning (trigger "Tele_In"), held until "Tele_Out"
//   "Tele_Out"  0.3 s  fades back in
//   "Skill"     0.7 s  wind-up, 0.6 Skill1 (slash rings)
//   "Skill1"    0.8 s  raised arms, 0.5 SpawnSkill_1 (roots)
//   "Regen"     1.2 s  drink while the bool "Regen" holds, 0.5 Regen
//   "Attack"    + 0.5 SKill_Boss_Vengeful when `swords`
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/render/TextureAtlas.h"

namespace content {

struct BossClips {
    engine::LookId idle = engine::kNoLook;
    engine::LookId frame1 = engine::kNoLook;
    float bodyScale = 1;
    bool tele = false;
    bool slashes = false;
    bool roots = false;
    bool regen = false;
    bool swords = false;
};

/// `base` (the boss's walk, attack and death) with the skill clips `clips` asks for.
std::shared_ptr<const engine::AnimatorController> MakeBossController(const engine::AnimatorController& base,
                                                                     const BossClips& clips);
/// Roots: burst out, stand, sink; the last frame calls DestroyGameobjet.
std::shared_ptr<const engine::AnimatorController> MakeRootsController(float seconds);
/// Ghost sword: a shimmer, then a fade on the trigger "Destroy".
std::shared_ptr<const engine::AnimatorController> MakeGhostSwordController();

} // namespace content
