#pragma once
// Every upgrade card: its object name, title, icon, where it sits on the card handler and the level
// system, and the text shown at each card level (the step the next pick applies).
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Math.h"

namespace game {
class LevelSystem;
class UpgradeManager;
} // namespace game

namespace content {

enum class CardKind { Skill, Stat };

struct CardDef {
    using Obj = engine::Ref<engine::Entity>;
    /// Object name of the card ("Card_" + id) and of its icon ("Icon_" + id).
    std::string id;
    std::string title;
    /// Atlas look drawn on the card and in the skill row.
    std::string look;
    /// Tile behind a look that is not already an icon tile (projectiles, gems).
    bool needsTile = false;
    engine::Color tile = engine::Color::Hex(0x2A3350);
    CardKind kind = CardKind::Skill;
    Obj game::UpgradeManager::*card = nullptr;
    /// The in-run icon field; null for the stat cards that have none.
    Obj game::UpgradeManager::*icon = nullptr;
    /// The skill-card field of the level system (the 22 appended cards); null for the scene's own
    /// cards (magnet and stats), which the scene puts in the pool.
    Obj game::LevelSystem::*poolField = nullptr;
    /// Card level 0, 1, ... ; past the last one the card keeps showing the last.
    std::vector<std::string> texts;
};

/// The 31 cards: 23 skill cards in the card handler's field order, then the 8 stat cards.
const std::vector<CardDef>& Cards();

} // namespace content
