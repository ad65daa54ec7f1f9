#include "game/progression/LevelSkillManager.h"

#include <string>

namespace game {

namespace {

engine::UiText* FindLabel(const engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.Children()) {
        engine::Entity& go = child->entity();
        if (go.name == name)
            if (auto* text = go.Get<engine::UiText>()) return text;
        if (engine::UiText* deeper = FindLabel(*child, name)) return deeper;
    }
    return nullptr;
}

} // namespace

void LevelSkillManager::Start() {
    _animator = Get<engine::Animator>();
    FindLabels();
    if (auto* label = textLv.Get()) label->text = "LV " + std::to_string(_lv);
}

void LevelSkillManager::FindLabels() {
    textLv = FindLabel(transform(), "LV");
    textDes = FindLabel(transform(), "Des");
}

void LevelSkillManager::Update() {
    Refresh();
}

// A card shown again by a later draw must not flash last time's level for a frame.
void LevelSkillManager::OnActivate() {
    Refresh();
}

void LevelSkillManager::Refresh() {
    if (const LV* entry = EntryFor(_lv)) curLv = *entry;
    if (auto* label = textDes.Get()) label->text = curLv.des;
    if (auto* label = textLv.Get()) label->text = "LV " + std::to_string(_lv);
}

// Stat cards have no maximum, and a skill card picked twice before its withdrawal passes ten: both
// keep showing their last text instead of reading past the array.
const LV* LevelSkillManager::EntryFor(int32_t level) const {
    if (lv.empty()) return nullptr;
    if (level < 0) return &lv.front();
    const auto index = static_cast<size_t>(level);
    return index < lv.size() ? &lv[index] : &lv.back();
}

void LevelSkillManager::Upgrade(bool upgrade) {
    isUpgrade = upgrade;
}

} // namespace game
