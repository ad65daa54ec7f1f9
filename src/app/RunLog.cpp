/*
 * Hooks a recorder to the platform's after-frame callback and, when a path is given, writes its
 * rows to a trace file.
 */
#include "app/RunLog.h"

#include "content/runlog/AttemptReport.h"
#include "content/runlog/RunRecorder.h"
#include "content/runlog/TraceFile.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace app {

struct RunLog::Impl {
    content::RunRecorder recorder;
    content::TraceFile trace;
};

RunLog::RunLog() : m_impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
RunLog::~RunLog() = default;

bool RunLog::Start(engine::Platform& platform, const std::string& tracePath, std::string& error) {
    Impl& s = *m_impl;
    if (!tracePath.empty()) {
        // Opened before any hook is set, so a failure leaves the platform untouched.
        if (!s.trace.Open(tracePath, error)) return false;
        s.recorder.onRow = [&s](const content::TraceRow& row) { s.trace.Write(row); };
    }
    platform.world().SetService(&s.recorder);
    platform.afterFrame = [&s, &platform] {
        s.recorder.Observe(platform.world(), platform.Frames(), platform.FrameSeconds());
    };
    return true;
}

std::string RunLog::Report() const {
    return content::DescribeAttempts(m_impl->recorder);
}

} // namespace app
