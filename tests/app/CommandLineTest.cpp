/*
 * Checks ParseCommandLine on flags it accepts, on values it refuses and on two options that
 * contradict each other. Parse puts the program name in front, as argv has it, so the tests list
 * only the arguments after it. Success shows as an empty `error`; a refusal is recognised by its
 * message.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::ParseCommandLine;

namespace {
app::ParseResult Parse(std::vector<const char*> args) {
    // Works on a copy, so in the caller's list args[0] is still the flag.
    args.insert(args.begin(), "hordebreak");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}
} // namespace

TEST(CommandLineTest, ReadsEveryFlag) {
    auto r = Parse({"--headless", "--autoplay", "--minutes",    "0.5",   "--seed",         "7",
                    "--hero",     "3",          "--map",        "2",     "--touch",        "--debug",
                    "--data-dir", "/tmp/x",     "--screenshot", "a.png", "--at",           "10",
                    "--renderer", "opengles2",  "--trace",      "t.csv", "--autoplay-shop"});
    // Must stop the test on failure: the dereferences below need values that a failed parse may
    // not have set.
    ASSERT_EQ(r.error, "");
    const app::Options& o = r.options;
    EXPECT_TRUE(o.headless && o.autoplay && o.touch && o.debug);
    EXPECT_DOUBLE_EQ(*o.minutes, 0.5);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(*o.hero, 3);
    EXPECT_EQ(*o.map, 2);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_DOUBLE_EQ(o.screenshotAt, 10);
    EXPECT_EQ(o.renderer, "opengles2");
    EXPECT_EQ(o.trace, "t.csv");
    EXPECT_TRUE(o.autoplayShop);
}

TEST(CommandLineTest, RejectsUnknownFlagsAndBadValues) {
    // Each row carries one fault: an unknown flag, a missing or empty value, text where a number
    // belongs, or a value that is not accepted, such as hero 1.5, map 3 or a .jpg picture.
    const std::vector<std::vector<const char*>> bad = {{"--bogus"},          {"--minutes"},
                                                       {"--minutes", "abc"}, {"--minutes", "-1"},
                                                       {"--hero", "7"},      {"--hero", "1.5"},
                                                       {"--map", "3"},       {"--seed", "x"},
                                                       {"--at", "-2"},       {"--screenshot", "shot.jpg"},
                                                       {"--data-dir", ""},   {"--renderer", "vulkan"},
                                                       {"--renderer"},       {"--trace"},
                                                       {"--trace", ""}};
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.error.empty()) << args[0] << (args.size() > 1 ? std::string(" ") + args[1] : "");
    }
}

TEST(CommandLineTest, AScreenshotAfterTheRunsEndIsABadCombination) {
    struct Case {
        const char* at;
        bool ok;
    };
    // One minute ends at 60 s, and that moment itself still counts as inside the run: 60 passes
    // and 60.5 does not.
    for (const Case c : {Case{"30", true}, Case{"60", true}, Case{"60.5", false}, Case{"600", false}}) {
        auto r = Parse({"--headless", "--minutes", "1", "--screenshot", "a.png", "--at", c.at});
        EXPECT_EQ(r.error.empty(), c.ok) << "--at " << c.at << ": " << r.error;
        if (!c.ok) {
            // The message has to give the limit both as typed and in seconds, since --minutes and
            // --at use different units.
            EXPECT_NE(r.error.find("--minutes 1 (60 s"), std::string::npos) << r.error;
        }
    }
    EXPECT_EQ(Parse({"--screenshot", "a.png", "--at", "600"}).error, "") << "no --minutes, no end";
}
