#pragma once

#include <string_view>

namespace engine {

/// Writes one "[storage] ..." line to stderr. Storage has no other channel to the player:
/// every message says what happened to which file and what the game does about it.
void StorageLog(std::string_view message);

} // namespace engine
