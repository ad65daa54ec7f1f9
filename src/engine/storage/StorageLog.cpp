#include "engine/storage/StorageLog.h"

#include <cstdio>
#include <string>

namespace engine {

void StorageLog(std::string_view message) {
    // One buffer and one write, so lines from two stores never interleave.
    std::string line = "[storage] ";
    line.append(message);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace engine
