#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Where saves and preferences live. The app passes `--data-dir` as the override; without one the
/// XDG location is used. Pure path logic except Create(), so it may be called before anything opens.
class DataDirectory {
  public:
    /// Name of the game's folder inside the user's data directory.
    static constexpr std::string_view kAppFolder = "hordebreak";

    /// `$XDG_DATA_HOME/hordebreak` when that variable holds an absolute path, else
    /// `$HOME/.local/share/hordebreak` (home from the password database when HOME is unset),
    /// else `./hordebreak` as a last resort.
    static std::filesystem::path Default();

    /// `overrideDir` when it is not empty, else Default().
    static std::filesystem::path Resolve(std::string_view overrideDir);

    /// Creates `dir` and its parents. Returns true when `dir` is a directory afterwards;
    /// otherwise false with the reason in `error`.
    static bool Create(const std::filesystem::path& dir, std::string& error);
};

} // namespace engine
