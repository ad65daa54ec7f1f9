#include "game/hud/FirstRunHints.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "game/hero/Warrior.h"

namespace game {

bool FirstRunHints::AreDue(const engine::Preferences& prefs) {
    return prefs.GetInt(kSeenKey) == 0;
}

void FirstRunHints::SetDue(engine::Preferences& prefs, bool due) {
    prefs.SetInt(kSeenKey, due ? 0 : 1);
}

bool FirstRunHints::Due() const {
    const auto* prefs = world().Service<engine::Preferences>();
    return prefs && AreDue(*prefs);
}

void FirstRunHints::Start() {
    m_due = Due();
    Hide();
}

std::string FirstRunHints::TextOf(Hint hint) const {
    switch (hint) {
    case Move: {
        const Warrior* w = hero.Get();
        if (w && w->isMobile) return moveStick;
        const auto* in = world().Service<engine::Input>();
        return in && in->Gamepads().Count() > 0 ? movePad : moveKeys;
    }
    case Gems:
        return gems;
    case Chests:
        return chests;
    default:
        return {};
    }
}

bool FirstRunHints::Ready(Hint hint) const {
    switch (hint) {
    case Move:
        return m_clock >= firstDelay;
    case Gems:
        return world().FindByTag("EXP") != nullptr;
    case Chests:
        return world().FindByTag("Chest") != nullptr;
    default:
        return false;
    }
}

void FirstRunHints::Update() {
    const float dt = engine::Time::DeltaTime();
    m_clock += dt;
    if (m_showing != kHintCount) {
        // The device may change while the moving hint shows.
        if (auto* label = t_hint.Get()) label->text = TextOf(m_showing);
        m_left -= dt;
        if (m_left <= 0) Hide();
        return;
    }
    if (!m_due) {
        // The settings' switch turned the hints back on: they start over.
        if (!Due()) return;
        m_due = true;
        m_shown = {};
        m_clock = firstDelay;
    }
    // Moving comes first; the other two as their moment comes.
    for (int h = 0; h < kHintCount && m_showing == kHintCount; ++h) {
        if (m_shown[h]) continue;
        if (Ready(static_cast<Hint>(h))) Show(static_cast<Hint>(h));
        if (h == Move) break;
    }
}

void FirstRunHints::Show(Hint hint) {
    m_shown[hint] = true;
    m_showing = hint;
    m_left = showSeconds;
    if (auto* label = t_hint.Get()) label->text = TextOf(hint);
    if (auto* p = plate.Get()) p->Activate(true);
    bool all = true;
    for (bool s : m_shown)
        all = all && s;
    if (!all) return;
    // Kept once the last one is on screen: a run left early shows the missing ones next time.
    if (auto* prefs = world().Service<engine::Preferences>()) SetDue(*prefs, false);
    m_due = false;
}

void FirstRunHints::Hide() {
    m_showing = kHintCount;
    if (auto* p = plate.Get()) p->Activate(false);
}

} // namespace game
