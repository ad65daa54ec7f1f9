#pragma once

namespace engine {
class World;
}

namespace content {

/// A showcase of the game's looks with a title, an animated slider and a button: the first screen
/// until the menus replace it, and the engine's smoke test.
void BuildDemoScene(engine::World& world);

} // namespace content
