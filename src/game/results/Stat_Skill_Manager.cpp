/*
 * Keeps one live instance for the run and turns its damage counters into panel text. OnCreate
 * claims the static reference, Start finds the run manager, and Result then fills the labels from
 * the line table, the run and the level system. Absent objects are skipped.
 */
#include "game/results/Stat_Skill_Manager.h"

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextFormat.h"
#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::UiText>& label, const std::string& text) {
    if (auto* t = label.Get()) t->text = text;
}

} // namespace

std::string Stat_Skill_Manager::LineText(std::string_view prefix, float damage) {
    // Rounding comes before the division: 2500.5 becomes 2500, then 2.5.
    const float thousands = static_cast<float>(engine::TextFormat::RoundHalfEven(damage)) / 1000.0f;
    std::string text(prefix);
    text += engine::TextFormat::Shortest(thousands);
    text += "K DMG";
    return text;
}

void Stat_Skill_Manager::OnCreate() {
    if (Stat_Skill_Manager* live = stats.Get(); live && live != this) {
        // Returning here keeps the duplicate from replacing the live instance and its counters.
        world().Destroy(&entity());
        return;
    }
    stats = this;
}

void Stat_Skill_Manager::Start() {
    gm = Get<GameManager>();
}

void Stat_Skill_Manager::Result() {
    if (auto* lose = loseTable.Get()) lose->Activate(false);
    if (auto* table = resultTable.Get()) table->Activate(true);
    for (const Line& line : lines)
        Show(this->*line.label, LineText(line.prefix, this->*line.counter));
    if (GameManager* g = gm.Get()) {
        Show(t_time, "Survival time: " + std::to_string(g->minutes) + ":" + std::to_string(g->seconds));
        const auto* prefs = world().Service<engine::Preferences>();
        // Stored gold must still hold the amount from the run's start: 350 now and 300 stored
        // shows 50.
        const int32_t goldAtStart = prefs ? prefs->GetInt("Gold") : 0;
        Show(t_gold, "Gold Collected: " + std::to_string(g->gold - goldAtStart));
        Show(t_Kills, "Kills: " + std::to_string(g->enemyDie));
    }
    if (auto* levels = LevelSystem.Get()) Show(t_level, "Level: " + std::to_string(levels->level));
}

bool Stat_Skill_Manager::CallOperation(std::string_view name) {
    if (name != "Result") return false;
    Result();
    return true;
}

} // namespace game
