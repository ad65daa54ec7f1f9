#pragma once
// One card level's entry: its name and the text the card shows while it is at that level.
#include <string>

namespace game {

struct LV {
    std::string lvName;
    std::string des;
};

} // namespace game
