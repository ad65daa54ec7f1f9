#pragma once
// The game's entry into the engine: registers its art, sounds, templates and scenes, then starts.
#include <optional>

#include "content/meta/MenuControls.h"
#include "content/run/RunControls.h"

namespace engine {
class Platform;
}

namespace content {

struct BootOptions {
    std::optional<int> hero; // written to the preferences before the first run, as the menus do
    std::optional<int> map;
    bool touch = false;
    bool debug = false;
    RunPlayerHook
        addPlayer; // the app's built-in player for every run scene; with it the game starts in a run
    MenuPlayerHook addShopper; // its shopper: the session starts in the menu, and every run ends there
};

/// Before the platform opens: art looks (the atlas is built on open), sounds, templates, scenes.
void RegisterContent(engine::Platform& platform, const BootOptions& options);
/// After it opened: applies the command-line choices and loads the first scene.
void StartGame(engine::Platform& platform, const BootOptions& options);

/// The counters a headless run prints at its end.
struct RunSummary {
    int kills = 0;
    int level = 1;
    int gold = 0;
};
RunSummary Summarize(engine::Platform& platform);

} // namespace content
