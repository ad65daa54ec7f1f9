#pragma once
// Starting and stopping SDL's game controller subsystem, with the controller mappings in place
// before it starts (SDL reads them while it starts, so pads plugged in before the game see them).
#include <filesystem>

namespace engine {

/// The optional mapping file in the data directory: SDL's mapping text, one pad a line.
inline constexpr const char* kGamepadMappingsFile = "gamepads.txt";

/// Starts the subsystem after pointing SDL at `mappings` (when the file exists; SDL's own mappings
/// always load). True when the subsystem is up. Main thread; call before the first event poll.
/// Calling it while the subsystem is up does nothing and returns true.
bool StartGamepads(const std::filesystem::path& mappings);
/// Stops what StartGamepads started. Close every controller first (GamepadSet does).
void StopGamepads();

} // namespace engine
