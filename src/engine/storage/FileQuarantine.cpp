#include "engine/storage/FileQuarantine.h"

#include "engine/storage/StorageLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <system_error>

namespace engine {
namespace {

constexpr int kMaxSuffix = 1000;

bool PathTaken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// Renames without replacing: the kernel refuses when `to` exists, so a name taken between our
// check and the rename still cannot be clobbered. Filesystems without RENAME_NOREPLACE fall back
// to the checked rename.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    if (PathTaken(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

void MoveSideFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* suffix : FileQuarantine::kSideFileSuffixes) {
        const std::filesystem::path side = WithSuffix(from, suffix);
        if (!PathTaken(side)) continue;
        if (const int err = RenameNoReplace(side, WithSuffix(to, suffix)); err != 0)
            StorageLog("could not move " + side.string() + " (" + std::strerror(err) + ")");
    }
}

} // namespace

std::optional<std::filesystem::path> FileQuarantine::MoveAside(const std::filesystem::path& file,
                                                               std::string& error) {
    const std::string base = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    for (int counter = 0; counter <= kMaxSuffix; ++counter) {
        const std::string suffix = counter == 0 ? base : base + "-" + std::to_string(counter);
        const std::filesystem::path aside = WithSuffix(file, suffix);
        if (PathTaken(aside)) continue;
        // Side files first: killed in between, a log already sits under the new name rather than
        // next to the fresh file, where SQLite would delete it as stale.
        MoveSideFiles(file, aside);
        const int err = RenameNoReplace(file, aside);
        if (err == 0) return aside;
        MoveSideFiles(aside, file);
        if (err == EEXIST) continue;
        error = std::strerror(err);
        return std::nullopt;
    }
    error = "every .corrupt- name is taken";
    return std::nullopt;
}

} // namespace engine
