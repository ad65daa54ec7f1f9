#pragma once
// Whether a file the storage found can be opened at all, asked before anything reads or moves it.

#include <filesystem>

namespace engine {

/// 0 when `path` opens for reading, else the errno value the open failed with (EACCES for a file
/// this user may not read). Main thread only.
int ReadOpenError(const std::filesystem::path& path);

/// Replaces the check with `probe` (null restores the real open): tests running as root, who read
/// through permission bits, stand in a refusal this way.
void SetReadOpenProbe(int (*probe)(const std::filesystem::path&));

} // namespace engine
