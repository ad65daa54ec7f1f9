#pragma once
// The stored choices a run reads at its start, held to the values the menus can write. A hand-edited
// or damaged preferences file must not give a classless hero, a run without a map or negative health.
#include <string>
#include <vector>

namespace engine {
class Preferences;
}

namespace content {

/// Clamps every out-of-range or non-finite value of the keys the menus write ("IDChar",
/// "SelectMap", "Gold" and the "PW_" keys) into its range, writes the clamped value back, and
/// returns one line per key it changed, naming the key, the value found and the value used. Absent
/// keys stay absent.
std::vector<std::string> CheckPreferences(engine::Preferences& prefs);

} // namespace content
