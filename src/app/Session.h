#pragma once
#include <memory>

#include "app/CommandLine.h"

namespace app {

/// One start of the game: the engine modules, the content, and the frame loop (windowed or headless).
class Session {
  public:
    explicit Session(const Options& options);
    ~Session();
    /// Opens what the options ask for; false (with a message) when a window was asked for and none opens.
    bool Start();
    /// Runs frames until the player quits or the --minutes / --screenshot limit is reached.
    int Run();

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace app
