#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Moves unreadable store files out of the way without ever replacing another file.
class FileQuarantine {
  public:
    /// Renames `file` (a file, a directory, anything) to `<file>.corrupt-<unix time>`, adding
    /// `-1`, `-2`, ... when that name is taken. SQLite's side files (`-wal`, `-shm`, `-journal`)
    /// follow it, so a stale log can never be replayed into the fresh file.
    /// Returns the new path, or nothing (with the reason in `error`) when the file stays in place.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::string& error);

    /// Suffixes of the side files SQLite keeps next to a database.
    static constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};
};

} // namespace engine
