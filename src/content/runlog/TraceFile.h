#pragma once
// The --trace file: a CSV of TraceRow, written and flushed row by row so that a session stopped at
// any moment keeps every row it made.
#include <cstdio>
#include <string>

#include "content/runlog/RunRecorder.h"

namespace content {

/// The header line, without its newline.
inline constexpr const char* kTraceHeader =
    "time_s,living,near_hero,kills,level,hero_health,gems,bosses,burst_interval,frame_ms,gold,loot";

class TraceFile {
  public:
    TraceFile() = default;
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    /// Creates (or empties) `path` and writes the header. False, with `error` saying why, when the
    /// file cannot be written.
    bool Open(const std::string& path, std::string& error);
    void Write(const TraceRow& row);
    bool IsOpen() const { return m_file != nullptr; }

  private:
    std::FILE* m_file = nullptr;
};

/// One CSV line for `row`, without its newline.
std::string TraceLine(const TraceRow& row);

} // namespace content
