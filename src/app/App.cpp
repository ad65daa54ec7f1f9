/*
 * Turns the command line into an exit code: 2 for a bad option, 0 after help, 1 if the session
 * cannot start, otherwise the result of its run.
 */
#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Session.h"

namespace app {

int Main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << "hordebreak: " << parsed.error << "\n\n" << Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Usage();
        return 0;
    }
    Session session(parsed.options);
    if (!session.Start()) return 1;
    return session.Run();
}

} // namespace app
