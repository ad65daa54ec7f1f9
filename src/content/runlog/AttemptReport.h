#pragma once
// The lines a headless session prints about its attempts: how many, every fall, and the totals over
// all attempts beside the last attempt's own.
#include <string>

#include "content/runlog/RunRecorder.h"

namespace content {

/// "m:ss" of game seconds.
std::string ClockText(double seconds);

/// Empty before any run began; otherwise lines ending in a newline ("final-boss" is the run clock
/// when the final boss fell, shown once it did):
///   attempts: 2 (restarts 1) falls 5 (game time 2:31 4:10 ...)
///   all attempts: time 31:12 kills 2410 level 21 gold 380 spawned 5012 peak 140 bosses 6 final-boss 28:40
///   last attempt: time 12:00 kills 800 level 14 gold 120 spawned 1600 peak 96 bosses 2
///   crowd: longest stretch with fewer than 15 enemies within 20 units after 2:00 of an attempt: 42 s
std::string DescribeAttempts(const RunRecorder& recorder);

} // namespace content
