/*
 * Turns the text of the advertisement settings file into identifiers. LoadAdConfig reads the whole
 * file and passes it to ParseAdConfig, which cuts it into lines, drops blank ones and # comments,
 * and splits the rest into key and value.
 */
#include "content/meta/AdConfig.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace content {

namespace {

std::string_view Trim(std::string_view s) {
    // Carriage returns count as blanks because lines are cut at the newline alone, which leaves
    // one behind in files with Windows line ends.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

game::ads::AdIdentifiers ParseAdConfig(std::string_view text) {
    game::ads::AdIdentifiers ids;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        // Only the first = splits, so a = b=c gives the value b=c; a repeated key keeps its last
        // value.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            engine::log::Warn("ads.cfg: skipping a line without '=': " + std::string(line));
            continue;
        }
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string value(Trim(line.substr(eq + 1)));
        if (key == "game_id")
            ids.gameId = value;
        else if (key == "rewarded_placement")
            ids.rewardedPlacement = value;
        else if (key == "video_placement")
            ids.videoPlacement = value;
        else if (key == "rewarded_ad_unit")
            ids.rewardedAdUnitId = value;
        else
            engine::log::Warn("ads.cfg: unknown key " + std::string(key));
    }
    return ids;
}

game::ads::AdIdentifiers LoadAdConfig(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / kAdConfigFile);
    // A file that cannot be opened counts as absent, with no warning.
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return ParseAdConfig(text.str());
}

} // namespace content
