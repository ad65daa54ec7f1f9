#pragma once
// The enemies' animator controllers: walk cycles, attack clips, the explosion, the death clips and
// the shield bubble, with the event frames that call the enemy's operations.
//
// Every enemy controller has the trigger "Attack" and the bools "Walk", "Boom" and "ChangeSkin".
// Clips move the "Body" child (the first child: sprite, size) and never the root, whose scale and
// turn belong to the enemy. Event frames (normalized time in the state):
//   ranged "Attack"  0.3  AttackRange (Shot), 0.5 SpawnBullet (Lob)
//   ranged "Idle", "Walk"  0  AddRigibody, each loop, when `addRigibody`
//   board "Attack"   0.1  Rigi, 0.9 RestRigi
//   "Boom"           1.0  DestroyGameobject; the blast collider opens at kBoomFuse
//   "ChangeSkin"     0.95 ChangeSkin
//   "Die"            0    RestRigi
#include <memory>

#include "content/enemies/EnemyDef.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/TextureAtlas.h"

namespace content {

/// What a kind's controller is made from.
struct EnemyMotion {
    engine::LookId idle = engine::kNoLook;
    engine::LookId frame0 = engine::kNoLook;
    engine::LookId frame1 = engine::kNoLook;
    /// Explosion frames of the blast clip (kNoLook when the atlas is absent).
    engine::LookId blast[4] = {engine::kNoLook, engine::kNoLook, engine::kNoLook, engine::kNoLook};
    float bodyScale = 1;
    float walkCycle = 0.5f;
    EnemyAttack attack = EnemyAttack::Melee;
    DeathStyle death = DeathStyle::Squash;
    bool haveSkin = false;
    bool addRigibody = false;
    /// Seconds of the attack clip; 0 takes the kind's usual length. Shooters whose clip calls
    /// AttackRange need it as long as their attack interval: the frame step keeps raising "Attack"
    /// while their timer is out (it restarts only in reach), so the clip sets the pace out of reach.
    float attackSeconds = 0;
};

/// One controller per kind, shared by all its copies.
std::shared_ptr<const engine::AnimatorController> MakeEnemyController(const EnemyMotion& motion);
/// The shield bubble: "Idle" (a slow pulse) and "Break" on the trigger "Destroy".
std::shared_ptr<const engine::AnimatorController> MakeShieldController(float size);

} // namespace content
