/*
 * Turns the recorder's tallies into the text a session prints. DescribeAttempts fetches the
 * attempts and their totals and passes both the totals and the last attempt through Figures, so
 * the two lines show the same fields in the same order and can be compared by eye. The recorder is
 * only read.
 */
#include "content/runlog/AttemptReport.h"

#include <cmath>

namespace content {

namespace {
std::string Figures(const AttemptTally& a) {
    return "time " + ClockText(a.seconds) + " kills " + std::to_string(a.kills) + " level " +
           std::to_string(a.level) + " gold " + std::to_string(a.goldEarned) + " spawned " +
           std::to_string(a.spawned) + " peak " + std::to_string(a.peakLiving) + " bosses " +
           std::to_string(a.bossesMet) +
           (a.completedAt >= 0 ? " final-boss " + ClockText(a.completedAt) : "");
}
} // namespace

std::string ClockText(double seconds) {
    // Rounds down, so 125.9 becomes 125 and prints as 2:05; a negative time prints as 0:00.
    const long t = static_cast<long>(std::floor(seconds < 0 ? 0 : seconds));
    return std::to_string(t / 60) + ":" + (t % 60 < 10 ? "0" : "") + std::to_string(t % 60);
}

std::string DescribeAttempts(const RunRecorder& recorder) {
    const auto& attempts = recorder.Attempts();
    // Has to come first: size() is unsigned, so size() - 1 would wrap on an empty list, and back()
    // needs an element.
    if (attempts.empty()) return {};
    const AttemptTally all = recorder.Totals();
    std::string text = "attempts: " + std::to_string(attempts.size()) + " (restarts " +
                       std::to_string(attempts.size() - 1) + ") falls " +
                       std::to_string(all.fallTimes.size());
    if (!all.fallTimes.empty()) {
        text += " (game time";
        for (double t : all.fallTimes)
            text += " " + ClockText(t);
        text += ")";
    }
    text += "\nall attempts: " + Figures(all) + "\nlast attempt: " + Figures(attempts.back()) + "\n";
    const RunRecorderDef& def = recorder.Def();
    text += "crowd: longest stretch with fewer than " + std::to_string(def.thinCrowd) + " enemies within " +
            std::to_string(std::lround(def.nearRadius)) + " units after " + ClockText(def.thinAfter) +
            " of an attempt: " + std::to_string(std::lround(recorder.LongestThinStretch())) + " s\n";
    return text;
}

} // namespace content
