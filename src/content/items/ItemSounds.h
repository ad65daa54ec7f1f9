#pragma once
// The instant items' pickup sounds: the clear-screen blast, the freeze's icy chime, the gather's
// whoosh and the extra life's fanfare. Stat items use the shared "pickup_item".
#include <vector>

#include "content/kit/SoundTable.h"

namespace content {

/// "item_bomb", "item_freeze", "item_gather", "item_life".
std::vector<RenderedClip> RenderItemSounds();

} // namespace content
