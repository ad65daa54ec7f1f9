#pragma once

namespace app {
/// Parses the command line and runs the game; returns the process exit status.
int Main(int argc, char** argv);
} // namespace app
