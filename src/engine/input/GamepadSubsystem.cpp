/*
 * Brings SDL's game controller subsystem up and down, skipping either step when SDL already
 * reports the wanted state.
 */
#include "engine/input/GamepadSubsystem.h"

#include <SDL.h>

#include <system_error>

namespace engine {

bool StartGamepads(const std::filesystem::path& mappings) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) return true;
    std::error_code ec;
    // With an error_code the file check yields false on failure instead of throwing, so startup
    // goes on without the hint.
    if (!mappings.empty() && std::filesystem::is_regular_file(mappings, ec))
        SDL_SetHint(SDL_HINT_GAMECONTROLLERCONFIG_FILE, mappings.string().c_str());
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_Log("Input: no game controllers: %s", SDL_GetError());
        return false;
    }
    return true;
}

void StopGamepads() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

} // namespace engine
