#pragma once
// The chests' animator: "Idle" (a slow wobble) until the trigger "Open", then "Open" (the lid springs
// up, the creak plays; at its end the clip calls DropItem), then "Opened" (the open chest, fading at
// the end). Clips move the "Body" child (the first child: sprite and size), never the root.
#include <memory>

#include "content/chests/ChestTuning.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/TextureAtlas.h"

namespace content {

struct ChestLooks {
    engine::LookId closed = engine::kNoLook;
    engine::LookId open = engine::kNoLook;
};

/// One controller shared by every chest kind.
std::shared_ptr<const engine::AnimatorController> MakeChestController(const ChestLooks& looks,
                                                                      const ChestLookDef& def = kChestLook);

} // namespace content
