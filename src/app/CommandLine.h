#pragma once
#include <optional>
#include <string>

namespace app {

/// Everything the command line can ask for. Defaults are what a plain start gets.
struct Options {
    bool headless = false;
    bool autoplay = false;
    bool autoplayShop = false;     // the built-in player also spends gold in the shop between runs
    std::optional<double> minutes; // stop after this much game time
    std::optional<unsigned long long> seed;
    std::optional<int> hero; // hero class id
    std::optional<int> map;  // 1 or 2
    bool touch = false;
    bool debug = false;
    bool profile = false;
    std::string dataDir;    // empty: the platform default
    std::string screenshot; // PNG path, with `screenshotAt`
    double screenshotAt = 0;
    std::string trace;    // CSV path: a row per game minute and at each fall
    std::string renderer; // SDL render driver; empty: SDL's default (software for screenshots)
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line was understood
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
/// The usage text printed by --help and after a bad command line.
std::string Usage();

} // namespace app
