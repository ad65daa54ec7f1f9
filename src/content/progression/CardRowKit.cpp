/*
 * Small builders that fill a CardDef, so a catalogue row reads as one expression: Stat builds on
 * Skill, and Tiled wraps the result of either.
 */
#include "content/progression/CardRowKit.h"

namespace content::cards {

std::vector<std::string> Repeat(const std::string& first, const std::string& rest) {
    std::vector<std::string> out{first};
    // Starts at 1 because `first` already fills level 0, which gives ten texts with indices 0 to
    // 9.
    for (int i = 1; i < 10; ++i)
        out.push_back(rest);
    return out;
}

CardDef Skill(std::string id, std::string title, std::string look, Obj U::*card, Obj U::*icon, Obj L::*pool,
              std::vector<std::string> texts) {
    CardDef d;
    d.id = std::move(id);
    d.title = std::move(title);
    d.look = std::move(look);
    d.card = card;
    d.icon = icon;
    d.poolField = pool;
    d.texts = std::move(texts);
    return d;
}

CardDef Tiled(CardDef d, engine::Color tile) {
    d.needsTile = true;
    d.tile = tile;
    return d;
}

CardDef Stat(std::string id, std::string title, std::string look, Obj U::*card, Obj U::*icon,
             std::string text) {
    CardDef d =
        Skill(std::move(id), std::move(title), std::move(look), card, icon, nullptr, {std::move(text)});
    // Skill() leaves the kind at its default, Skill, so it has to be changed afterwards.
    d.kind = CardKind::Stat;
    return d;
}

} // namespace content::cards
