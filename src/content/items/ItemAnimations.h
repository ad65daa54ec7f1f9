#pragma once
// The items' animator: "Idle" (a slow bob of the "Body" child) until the trigger "Destroy", then
// "Destroy" (the body swells and fades out).
#include <memory>

#include "content/items/ItemTuning.h"
#include "engine/anim/AnimatorController.h"

namespace content {

std::shared_ptr<const engine::AnimatorController> MakeItemController(const ItemLookDef& def = kItemLook);

} // namespace content
