#pragma once
// Builds a template from its definition, the way a physics engine builds a body from one: every
// part the definition names, in the order TemplateDef documents; game components come after.
#include "content/kit/TemplateDef.h"

namespace engine {
class World;
}

namespace content {

/// A new template `def.name` with every part of `def`.
engine::Entity* BuildTemplate(engine::World& world, const engine::TextureAtlas* atlas,
                              const TemplateDef& def);
/// The parts of `def` (all but its name) on an object that exists already: a template made with a
/// component that must come first, a child part, or a scene object.
void AddParts(engine::Entity& go, const engine::TextureAtlas* atlas, const TemplateDef& def);

} // namespace content
