/*
 * Tests readability by actually opening the file, through a replaceable function pointer that
 * starts as the real open.
 */
#include "engine/storage/FileAccess.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

int RealOpenError(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Read at once, before another call can overwrite errno.
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

int (*g_probe)(const std::filesystem::path&) = RealOpenError;

} // namespace

int ReadOpenError(const std::filesystem::path& path) {
    return g_probe(path);
}

void SetReadOpenProbe(int (*probe)(const std::filesystem::path&)) {
    g_probe = probe ? probe : RealOpenError;
}

} // namespace engine
