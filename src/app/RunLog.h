#pragma once
// The session's record of its runs: the --trace file and the attempts lines of the headless summary.
#include <memory>
#include <string>

namespace engine {
class Platform;
}

namespace app {

class RunLog {
  public:
    RunLog();
    ~RunLog();
    /// Opens the trace at `tracePath` (empty: no file) and watches `platform` after every frame.
    /// False, with `error` set, when the trace cannot be written.
    bool Start(engine::Platform& platform, const std::string& tracePath, std::string& error);
    /// The attempts lines for the summary (empty before any run).
    std::string Report() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace app
