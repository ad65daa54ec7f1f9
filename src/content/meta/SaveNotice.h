#pragma once
// The one message the menu owes the player about the save: the file could not be read at start-up,
// so the storage moved it aside and began a fresh one, or it could not be opened for saving, so
// this session is not saved. Published as a world service.
#include <filesystem>
#include <set>
#include <string>

namespace content {

struct SaveNotice {
    /// Empty when there is nothing to say.
    std::string message;
    /// Set once the menu has shown it, so it comes up once per launch.
    bool shown = false;
};

/// The moved-aside copies of the save file in `dataDir` (not their SQLite side files).
std::set<std::filesystem::path> MovedAsideSaves(const std::filesystem::path& dataDir);

/// The notice for the copies that appeared between two looks at the data directory.
SaveNotice NoticeFor(const std::set<std::filesystem::path>& before,
                     const std::set<std::filesystem::path>& after);

/// The notice for a save file that is there but could not be opened for saving (no permission, a
/// read-only file): the storage left it untouched and plays this session in memory.
SaveNotice UnsavedNotice(const std::filesystem::path& saveFile, bool persistent);

} // namespace content
