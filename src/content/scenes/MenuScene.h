#pragma once

namespace engine {
class World;
}

namespace content {

/// Registers the menu scene (build index 0): pick a hero and a map, then the run scene loads.
void RegisterMenuScene(engine::World& world);

} // namespace content
