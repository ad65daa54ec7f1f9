/*
 * Turns the argument vector into an Options value and holds the help text. ParseCommandLine walks
 * the arguments once, left to right, and checks each option's value before storing it. The first
 * problem fills the error text and ends the walk, so a caller must test the error before it uses
 * the options, which may be half filled. The rule that ties --at to --minutes is checked after the
 * walk, since either may come first: with --minutes 2, --at 120 passes and --at 121 is an error.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

// The whole text must be one number: from_chars stops at the first character it cannot use, so the
// end pointer check turns down "5x". It also accepts "inf" and "nan", which isfinite then rejects.
bool ParseDouble(std::string_view s, double& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Int sets the range: a number too large for it fails instead of wrapping, and an unsigned type
// refuses a minus sign. Only base 10 is read, so "0x10" stops after the 0 and fails.
template <class Int> bool ParseInt(std::string_view s, Int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Without a precision, to_chars writes the fewest digits that read back as the same double, so
// 90.0 gives "90". It adds no terminator, hence the string built from two pointers.
std::string Shortest(double v) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string("?");
}

} // namespace

// The ranges and names here are written out by hand, so a change to a check in ParseCommandLine
// needs the same change in this text.
std::string Usage() {
    return "Usage: hordebreak [options]\n"
           "  --headless            no window and no audio; fixed 1/60 s frames as fast as the CPU allows\n"
           "  --autoplay            a built-in player steers, picks cards and continues after death\n"
           "  --autoplay-shop       the built-in player (implies --autoplay) also buys power-ups between "
           "runs\n"
           "  --minutes M           stop after M minutes of game time (fractions allowed)\n"
           "  --seed N              seed every random draw (same seed and inputs, same run)\n"
           "  --hero ID             hero class 0-6 (Warrior, BoomMan, Archer, Rogue, Mage, Arbelist,\n"
           "                        Plague Doctor) for the next run\n"
           "  --map 1|2             1 = dungeon, 2 = jungle, for the next run\n"
           "  --touch               play with the on-screen joystick, as on a phone\n"
           "  --debug               debug mode: the hero cannot lose; the debug buttons show\n"
           "  --data-dir DIR        where saves and preferences live\n"
           "                        (default $XDG_DATA_HOME/hordebreak or ~/.local/share/hordebreak)\n"
           "  --screenshot FILE.png render the moment given by --at offscreen to a PNG and exit\n"
           "  --at SECONDS          game time of the screenshot (default 0; not after --minutes)\n"
           "  --renderer NAME       draw through this SDL render driver (opengl, opengles2, software);\n"
           "                        a screenshot then renders through a hidden window of it\n"
           "  --trace FILE.csv      write a row per game minute and one at each fall of the hero\n"
           "  --profile             print the cost of each component type at the end\n"
           "  --help                this text\n";
}

// Starts at 1 because argv[0] is the program's name. A repeated option overwrites the earlier one:
// --hero 1 --hero 3 leaves 3.
ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves the loop's own index, so the value is not read again as an option. The next
        // argument is taken whatever it looks like: in "--seed --debug" the number check gets
        // "--debug" and fails it.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                r.error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless")
            o.headless = true;
        else if (arg == "--autoplay")
            o.autoplay = true;
        else if (arg == "--autoplay-shop")
            o.autoplay = o.autoplayShop = true;
        else if (arg == "--touch")
            o.touch = true;
        else if (arg == "--debug")
            o.debug = true;
        else if (arg == "--profile")
            o.profile = true;
        else if (arg == "--help" || arg == "-h")
            o.help = true;
        else if (arg == "--minutes") {
            double m;
            // The helper has already set the error; this break leaves the whole argument loop, not
            // just the branch.
            if (!value(v)) break;
            // Zero is refused too, because Session::Run takes a limit of 0 as no limit at all.
            if (!ParseDouble(v, m) || m <= 0) {
                r.error = "--minutes takes a positive number, not '" + std::string(v) + "'";
                break;
            }
            o.minutes = m;
        } else if (arg == "--seed") {
            unsigned long long s;
            if (!value(v)) break;
            if (!ParseInt(v, s)) {
                r.error = "--seed takes a whole number, not '" + std::string(v) + "'";
                break;
            }
            o.seed = s;
        } else if (arg == "--hero") {
            int h;
            if (!value(v)) break;
            if (!ParseInt(v, h) || h < 0 || h > 6) {
                r.error = "--hero takes an id from 0 to 6, not '" + std::string(v) + "'";
                break;
            }
            o.hero = h;
        } else if (arg == "--map") {
            int m;
            if (!value(v)) break;
            if (!ParseInt(v, m) || (m != 1 && m != 2)) {
                r.error = "--map takes 1 or 2, not '" + std::string(v) + "'";
                break;
            }
            o.map = m;
        } else if (arg == "--data-dir") {
            if (!value(v)) break;
            if (v.empty()) {
                r.error = "--data-dir needs a directory";
                break;
            }
            o.dataDir = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) break;
            // The length test comes first so that size() - 4 cannot wrap below zero. It also asks
            // for a name before the extension: ".png" fails, "a.png" passes.
            if (v.size() < 5 || v.substr(v.size() - 4) != ".png") {
                r.error = "--screenshot needs a file ending in .png";
                break;
            }
            o.screenshot = v;
        } else if (arg == "--trace") {
            if (!value(v)) break;
            if (v.empty()) {
                r.error = "--trace needs a file name";
                break;
            }
            o.trace = v;
        } else if (arg == "--at") {
            double at;
            if (!value(v)) break;
            if (!ParseDouble(v, at) || at < 0) {
                r.error = "--at takes seconds of game time, not '" + std::string(v) + "'";
                break;
            }
            o.screenshotAt = at;
        } else if (arg == "--renderer") {
            if (!value(v)) break;
            if (v != "opengl" && v != "opengles2" && v != "software") {
                r.error = "--renderer takes opengl, opengles2 or software, not '" + std::string(v) + "'";
                break;
            }
            o.renderer = v;
        } else {
            r.error = "unknown option '" + std::string(arg) + "'";
            break;
        }
    }
    // The run stops at its --minutes end: a later moment never comes.
    if (r.error.empty() && !o.screenshot.empty() && o.minutes && o.screenshotAt > *o.minutes * 60.0)
        r.error = "--at " + Shortest(o.screenshotAt) + " is after the run's end at --minutes " +
                  Shortest(*o.minutes) + " (" + Shortest(*o.minutes * 60.0) + " s of game time)";
    return r;
}

} // namespace app
