#pragma once
// Writing a row of the card catalogue: the skill folders' rows and the catalogue's own use these.
#include <string>
#include <vector>

#include "content/progression/CardCatalog.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"

namespace content::cards {

using U = game::UpgradeManager;
using L = game::LevelSystem;
using Obj = CardDef::Obj;

/// `first` at card level 0, `rest` at the nine levels after it.
std::vector<std::string> Repeat(const std::string& first, const std::string& rest);

/// A skill card; `pool` is null for a card the scene puts in the pool itself.
CardDef Skill(std::string id, std::string title, std::string look, Obj U::*card, Obj U::*icon, Obj L::*pool,
              std::vector<std::string> texts);

/// `d` with its look drawn on a tile of `tile`.
CardDef Tiled(CardDef d, engine::Color tile);

/// A stat card with its one text.
CardDef Stat(std::string id, std::string title, std::string look, Obj U::*card, Obj U::*icon,
             std::string text);

} // namespace content::cards
