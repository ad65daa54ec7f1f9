#include "engine/storage/StorageLog.h"

#include <cstdio>
#include <string>

namespace engine {

void StorageLog(std::string_view message) {
    // One buffer and one write, so lines from two stores never interleave.
    // SQLite's reports can span lines; one event stays one line.
    std::string line = "[storage] ";
    for (char c : message)
        line.push_back(c == '\n' || c == '\r' ? ' ' : c);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace engine
