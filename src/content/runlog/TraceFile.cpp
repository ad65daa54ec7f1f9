/*
 * Writes trace rows as CSV text. Open puts down the header, then Write appends one TraceLine per
 * row and does nothing while no file is open.
 */
#include "content/runlog/TraceFile.h"

#include <cerrno>
#include <cstring>

namespace content {

TraceFile::~TraceFile() {
    if (m_file) std::fclose(m_file);
}

bool TraceFile::Open(const std::string& path, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    // Flushing the header makes a write error show here, before any previously open file is given
    // up.
    const bool written = f && std::fprintf(f, "%s\n", kTraceHeader) >= 0 && std::fflush(f) == 0;
    if (!written) {
        error = "cannot write the trace to '" + path + "': " + std::strerror(errno);
        if (f) std::fclose(f);
        return false;
    }
    if (m_file) std::fclose(m_file);
    m_file = f;
    return true;
}

void TraceFile::Write(const TraceRow& row) {
    if (!m_file) return;
    std::fprintf(m_file, "%s\n", TraceLine(row).c_str());
    std::fflush(m_file);
}

// The order must match kTraceHeader column for column; the row's fall flag is not written.
std::string TraceLine(const TraceRow& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%.2f,%d,%d,%d,%d,%.0f,%d,%d,%.3f,%.3f,%d,%d", r.time_s, r.living,
                  r.near_hero, r.kills, r.level, r.hero_health, r.gems, r.bosses, r.burst_interval,
                  r.frame_ms, r.gold, r.loot);
    return buf;
}

} // namespace content
