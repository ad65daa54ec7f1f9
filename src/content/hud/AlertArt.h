#pragma once
// The run's alert looks (AlertArt.cpp): the edge marker's pin, pointing one of eight ways.
#include "content/art/ArtKit.h"

namespace content::art {

/// "ui_edge_arrow_0" .. "ui_edge_arrow_7": 0 points right, each next one 45 degrees further
/// counter-clockwise. Drawn white, to be tinted.
void AddAlertLooks(Looks& out);

} // namespace content::art
