#pragma once
// The advertisement identifiers come from configuration, never from the code: the optional file
// `ads.cfg` in the data directory, lines of `key = value` (game_id, rewarded_placement,
// video_placement, rewarded_ad_unit). Without the file every identifier is empty.
#include <filesystem>
#include <string_view>

#include "game/ads/AdNetworks.h"

namespace content {

inline constexpr const char* kAdConfigFile = "ads.cfg";

/// Reads the identifiers from `text`; unknown keys and malformed lines are skipped with a warning.
game::ads::AdIdentifiers ParseAdConfig(std::string_view text);
/// Reads `dataDir/ads.cfg`; absent: all empty.
game::ads::AdIdentifiers LoadAdConfig(const std::filesystem::path& dataDir);

} // namespace content
