/*
 * Chooses a data folder from the override, the environment or the password database, and creates
 * it on request. Choosing does not check that the folder exists; Create does that and reports
 * filesystem errors as text.
 */
#include "engine/storage/DataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::string HomeDirectory() {
    // An empty HOME is passed over like an unset one, so the password database still gets its
    // turn.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return {};
}

} // namespace

std::filesystem::path DataDirectory::Default() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / kAppFolder;
    const std::string home = HomeDirectory();
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return std::filesystem::path(".") / kAppFolder;
}

std::filesystem::path DataDirectory::Resolve(std::string_view overrideDir) {
    if (!overrideDir.empty()) return std::filesystem::path(overrideDir);
    return Default();
}

bool DataDirectory::Create(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::error_code statError;
    // What is on disk decides, not ec, so a folder that already existed counts as success.
    if (std::filesystem::is_directory(dir, statError)) return true;
    error = ec ? ec.message() : std::string("a file that is not a directory is in the way");
    return false;
}

} // namespace engine
