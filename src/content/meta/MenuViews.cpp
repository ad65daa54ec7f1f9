/*
 * Components that bring the menu's widgets into line with the game state on every update, by
 * reading it afresh instead of waiting for change events. HeroChoiceView picks the portrait whose
 * statistics show, ShopView and StatsView write figures from the managers, and SettingsView
 * mirrors the live settings without setting off the toggles' handlers. MenuKeys finds the front
 * panel and handles Escape and keyboard or gamepad focus for it. Managers and widgets are held
 * through references that are checked before use, so a view skips what is not there.
 */
#include "content/meta/MenuViews.h"

#include <algorithm>

#include "content/meta/PowerUpCatalog.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/FirstRunHints.h"
#include "game/meta/CharacterManager.h"
#include "game/meta/MainMenu.h"
#include "game/meta/PowerUpManager.h"
#include "game/meta/SaveManager.h"
#include "game/meta/SettingManager.h"

namespace content {

using engine::Color;

namespace {

constexpr Color kPipOn = Color::Hex(0xFFD34D);
// The same colour as the pips get when the shop card is built, so an empty pip does not change its
// look on the first update.
constexpr Color kPipOff = Color::Hex(0x3A4766);
constexpr Color kAffordable = Color::White();
constexpr Color kTooDear = Color::Hex(0xFF8A7A);

// Asks for activity in the whole tree, so a panel that is itself active but has a hidden parent
// does not count as shown.
bool Shown(const engine::Ref<engine::Entity>& go) {
    return go && go->IsActiveInTree();
}

} // namespace

// The row is not stored anywhere: it is taken to be the parent of the first portrait, so the
// portraits must stay direct children of it. Without input, a parent or a RectTransform the answer
// is false, and the view falls back to the stored hero.
bool HeroChoiceView::PointerOverRow() const {
    const auto* input = world().Service<engine::Input>();
    const engine::Entity* first = heroes[0].root.Get();
    const engine::Transform* row = first ? first->transform.Parent() : nullptr;
    const auto* rect = row ? row->entity().Get<engine::RectTransform>() : nullptr;
    if (!input || !rect) return false;
    const engine::ScreenPoint at = input->Pointer().position;
    return rect->ContainsScreenPoint({static_cast<float>(at.x), static_cast<float>(at.y)});
}

void HeroChoiceView::Update() {
    const auto* ui = world().Service<engine::UiSystem>();
    const auto* prefs = world().Service<engine::Preferences>();
    const int stored = prefs ? prefs->GetInt("IDChar") : 0;
    // Focus beats hover whatever the order of the portraits. With the pointer on 1 and focus on 4,
    // pick becomes 1 and is then replaced by 4; with focus on 1 and the pointer on 4, the hover
    // test is skipped because pick is already set.
    int pick = -1;
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i) {
        const engine::UiButton* b = heroes[i].button.Get();
        if (!b) continue;
        if (ui && ui->Focused() == b)
            pick = i;
        else if (pick < 0 && b->IsPointerInside())
            pick = i;
    }
    // With the pointer off the row and nothing focused the panel goes back to the chosen hero; over
    // the gaps between portraits it keeps the last one, so it does not flicker.
    if (pick >= 0)
        m_shown = pick;
    else if (m_shown < 0 || !PointerOverRow())
        m_shown = stored >= 0 && stored < static_cast<int>(heroes.size()) ? stored : 0;
    // The table follows m_shown while the frame follows the stored choice, so looking at another
    // hero does not move the frame. A stored number outside the array shows the first hero's table
    // but frames nobody. Activate is called only where the state really changes.
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i) {
        if (auto* table = heroes[i].stats.root.Get())
            if (table->IsSelfActive() != (i == m_shown)) table->Activate(i == m_shown);
        if (auto* frame = heroes[i].chosenFrame.Get())
            if (frame->entity().IsSelfActive() != (i == stored)) frame->entity().Activate(i == stored);
    }
}

namespace {

// What a card needs to know about one upgrade. The price pointer refers to the manager's own list,
// so a CardState must not be kept longer than the update that made it.
struct CardState {
    int level, max;
    const std::vector<int32_t>* price;
    std::string now, next; // the value owned and the value after one more level
};

std::string Num(float v) {
    return engine::TextFormat::Shortest(v);
}
// Returns a question mark for an index outside the table. The lookup one level ahead can run past
// the end at the top level: with six values, index 6 gives "?", which ShopView does not print
// because it leaves out the next value once the card is maxed.
template <class T> std::string At(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? Num(static_cast<float>(v[static_cast<size_t>(i)]))
                                                       : "?";
}

// Collects the state of one upgrade from three kinds of source: a value table indexed by level, a
// fixed step times the level, or a counter kept by the manager. A new slot needs its own case,
// since anything unlisted is treated as Armor.
CardState StateOf(const game::PowerUpManager& p, PowerUpSlot slot) {
    using S = PowerUpSlot;
    // For upgrades with no value table. At level 2 a step of 0.1 gives 0.2 now and 0.3 next. The
    // steps are written out in the cases below, so they have to be kept equal to the effect in
    // play by hand.
    auto per = [](int level, float step) { return Num(static_cast<float>(level) * step); };
    switch (slot) {
    case S::Damage:
        return {p.lv_BuffDamage, p.lv_BuffDamagesMax, &p.price_BuffDamage, At(p.damage, p.lv_BuffDamage),
                At(p.damage, p.lv_BuffDamage + 1)};
    case S::AtkSpeed:
        return {p.lv_Buff_AtkSpeed, p.lv_Buff_AtkSpeed_Max, &p.price_Buff_AtkSpeed,
                At(p.atk_speed, p.lv_Buff_AtkSpeed), At(p.atk_speed, p.lv_Buff_AtkSpeed + 1)};
    case S::MoveSpeed:
        return {p.lv_MoveSpeed, p.lv_MoveSpeed_Max, &p.price_MoveSpeed, At(p.MoveSpeed, p.lv_MoveSpeed),
                At(p.MoveSpeed, p.lv_MoveSpeed + 1)};
    case S::HP:
        return {p.lv_HP, p.lv_HP_Max, &p.price_HP, At(p.HP, p.lv_HP), At(p.HP, p.lv_HP + 1)};
    case S::Flower:
        return {p.lv_FlowerBurds, p.lv_FlowerBurdsMax, &p.price_FlowerBurds, per(p.lv_FlowerBurds, 0.1f),
                per(p.lv_FlowerBurds + 1, 0.1f)};
    case S::Regen:
        return {p.lv_Regen, p.lv_RegenMax, &p.price_Regen, per(p.lv_Regen, 0.005f),
                per(p.lv_Regen + 1, 0.005f)};
    case S::Reroll:
        // The figures come from the manager's counter and not from the level, and the next value
        // assumes that one purchase adds one. GodHand does the same with its range.
        return {p.lv_Reroll, p.lv_RerollMax, &p.price_Reroll, std::to_string(p.CountReroll),
                std::to_string(p.CountReroll + 1)};
    case S::GodHand:
        return {p.lv_GodHand, p.lv_GodHand_Max, &p.price_GodHand, std::to_string(p.RangeGodHand),
                std::to_string(p.RangeGodHand + 1)};
    case S::Luck:
        return {p.lv_Luck, p.lv_Luck_Max, &p.price_Luck, At(p.luck, p.lv_Luck), At(p.luck, p.lv_Luck + 1)};
    case S::Revive:
        return {p.lv_Revive, p.lv_Revive_Max, &p.price_Revive, At(p.Revive, p.lv_Revive),
                At(p.Revive, p.lv_Revive + 1)};
    default:
        return {p.lv_Armor, p.lv_Armor_Max, &p.price_Armor, At(p.Armor, p.lv_Armor),
                At(p.Armor, p.lv_Armor + 1)};
    }
}

} // namespace

// Refreshes all the cards from the manager. Without a shop nothing is touched. A missing menu
// still lets levels and effects update, but leaves the gold amount and the price colours as they
// were.
void ShopView::Update() {
    const game::PowerUpManager* p = shop.Get();
    const game::MainMenu* m = menu.Get();
    if (!p) return;
    if (auto* g = gold.Get(); g && m) g->text = std::to_string(m->Gold);
    for (size_t i = 0; i < cards.size(); ++i) {
        const PowerUpCardRefs& c = cards[i];
        const CardState s = StateOf(*p, static_cast<PowerUpSlot>(i));
        const bool maxed = s.level >= s.max;
        for (size_t k = 0; k < c.pips.size(); ++k)
            if (auto* pip = c.pips[k].Get()) {
                // Shows as many pips as the upgrade has levels and lights the bought ones. A
                // maximum of 3 with level 2 gives two lit pips, one dark one and the rest hidden.
                // A maximum above the number of pips built cannot be shown in full.
                pip->entity().Activate(static_cast<int>(k) < s.max);
                pip->color = static_cast<int>(k) < s.level ? kPipOn : kPipOff;
            }
        if (auto* e = c.effect.Get())
            e->text = std::string(kPowerUpInfo[i].what) + kPowerUpInfo[i].sign + s.now +
                      (maxed ? "" : "  >  " + std::string(kPowerUpInfo[i].sign) + s.next);
        if (auto* b = c.buy.Get(); b && b->entity().IsSelfActive() == maxed) b->entity().Activate(!maxed);
        if (auto* plate = c.maxed.Get(); plate && plate->IsSelfActive() != maxed) plate->Activate(maxed);
        if (auto* price = c.price.Get(); price && m && !maxed) {
            // The list is indexed by the level owned, so entry 2 is the price of going from level
            // 2 to 3. Past the end the cost counts as 0. Having exactly the price is enough for
            // the affordable colour.
            const int cost =
                static_cast<size_t>(s.level) < s.price->size() ? (*s.price)[static_cast<size_t>(s.level)] : 0;
            price->color = m->Gold >= cost ? kAffordable : kTooDear;
        }
    }
}

// Each line is written only if both its label and its source exist; otherwise the label keeps its
// last text. The time shows dashes until the save holds a record.
void StatsView::Update() {
    const game::MainMenu* m = menu.Get();
    const game::SaveManager* s = save.Get();
    if (auto* t = kills.Get(); t && m) t->text = std::to_string(m->Enemy);
    if (auto* t = bestKills.Get(); t && s) t->text = std::to_string(s->bestKills);
    if (auto* t = time.Get(); t && s)
        t->text = s->HasRecordTime() ? engine::TextFormat::Padded(static_cast<int>(s->minutes1)) + ":" +
                                           engine::TextFormat::Padded(static_cast<int>(s->seconds1))
                                     : "--:--";
    if (auto* t = gold.Get(); t && m) t->text = std::to_string(m->Gold);
    // Five heroes count as owned from the start and two can be unlocked, so having only one of
    // those gives "6 / 7". The total is written out and has to change along with the roster.
    if (auto* t = heroCount.Get(); t && heroes)
        t->text = std::to_string(5 + (heroes->Aberlis ? 1 : 0) + (heroes->Doctor ? 1 : 0)) + " / 7";
    if (const game::PowerUpManager* p = shop.Get()) {
        // Both sums must list the same eleven upgrades. One left out of either would keep a
        // complete shop from showing equal numbers.
        const int owned = p->lv_BuffDamage + p->lv_Buff_AtkSpeed + p->lv_MoveSpeed + p->lv_HP +
                          p->lv_FlowerBurds + p->lv_Regen + p->lv_Reroll + p->lv_GodHand + p->lv_Luck +
                          p->lv_Revive + p->lv_Armor;
        const int all = p->lv_BuffDamagesMax + p->lv_Buff_AtkSpeed_Max + p->lv_MoveSpeed_Max + p->lv_HP_Max +
                        p->lv_FlowerBurdsMax + p->lv_RegenMax + p->lv_RerollMax + p->lv_GodHand_Max +
                        p->lv_Luck_Max + p->lv_Revive_Max + p->lv_Armor_Max;
        if (auto* t = powerUps.Get()) t->text = std::to_string(owned) + " / " + std::to_string(all);
        // The table holds the total bonus at each level, so only the current entry is added to the
        // base. With a base of 1 and an entry of 2 the label reads 3. A level outside the table
        // adds nothing.
        const int revive = p->lv_Revive >= 0 && static_cast<size_t>(p->lv_Revive) < p->Revive.size()
                               ? p->Revive[static_cast<size_t>(p->lv_Revive)]
                               : 0;
        if (auto* t = continues.Get()) t->text = std::to_string(baseContinues + revive);
    }
}

void SettingsView::Update() {
    auto sync = [](const engine::Ref<engine::UiToggle>& toggle, bool on) {
        engine::UiToggle* t = toggle.Get();
        if (!t) return;
        // Setting the value with notification would run the toggle's handler. For floating text,
        // music and effects that handler flips the setting, so merely displaying a change would
        // undo it.
        t->SetIsOnWithoutNotify(on);
        t->label = on ? "On" : "Off";
    };
    if (const game::SettingManager* s = game::SettingManager::settingManager.Get())
        sync(floatingText, s->isShowFloatingText);
    if (const auto* audio = world().Service<engine::AudioSystem>()) {
        sync(music, !audio->IsMuted(engine::AudioChannel::Music));
        sync(effects, !audio->IsMuted(engine::AudioChannel::Effects));
    }
    if (const auto* prefs = world().Service<engine::Preferences>())
        sync(hints, game::FirstRunHints::AreDue(*prefs));
    const auto* render = world().Service<engine::RenderSystem>();
    if (const engine::Renderer* r = render ? render->GetRenderer() : nullptr) {
        sync(fullScreen, r->IsFullscreen());
        // While the list is open its value is left alone, so that the refresh does not disturb a
        // choice being made.
        if (auto* q = quality.Get(); q && !q->IsOpen()) q->SetValueWithoutNotify(r->Quality());
    } else {
        // With no renderer to ask, the toggle keeps its own value and only its On or Off label is
        // brought up to date.
        sync(fullScreen, fullScreen && fullScreen->isOn);
    }
}

// Needs no SettingsView object: the handler reaches Preferences through the toggle's own world. If
// the toggle or the service is missing, the change is dropped.
void SettingsView::BindHints(engine::UiToggle& toggle) {
    engine::Ref<engine::UiToggle> ref = &toggle;
    toggle.onValueChanged = [ref](bool on) {
        engine::UiToggle* t = ref.Get();
        if (auto* prefs = t ? t->world().Service<engine::Preferences>() : nullptr)
            game::FirstRunHints::SetDue(*prefs, on);
    };
}

// Works in a strict order: note which device is in use, find the front panel, handle Escape, and
// only then repair the focus. The focus is moved only in keyboard or gamepad play, so pointer
// users do not see it jump.
void MenuKeys::Update() {
    auto* ui = world().Service<engine::UiSystem>();
    const auto* input = world().Service<engine::Input>();
    if (!ui || !input) return;
    using engine::Key;
    const bool nav = input->KeyPressed(Key::Up) || input->KeyPressed(Key::Down) ||
                     input->KeyPressed(Key::Left) || input->KeyPressed(Key::Right) ||
                     input->Gamepads().DigitalX() != 0 || input->Gamepads().DigitalY() != 0 ||
                     input->SubmitPressed();
    if (nav) m_keyboard = true;
    // Tested after the navigation keys, so a pointer press in the same frame wins. m_pointerUsed
    // is never cleared here: after the first press a connected pad no longer turns key play on by
    // itself, but moving or submitting with it still does.
    if (input->Pointer().pressed) m_keyboard = false, m_pointerUsed = true;
    // A pad plugged in means pad play until the pointer says otherwise: its first A already lands.
    if (input->Gamepads().Count() > 0 && !m_pointerUsed) m_keyboard = true;

    const Layer* top = nullptr;
    for (const Layer& l : layers)
        if (Shown(l.panel)) {
            top = &l;
            break;
        }
    // The Escape that closed an open list is that list's; the panel stays.
    const bool listWasOpen = m_listOpen;
    // Updated before the early return below, so the remembered state stays right even while no
    // panel is shown. The previous value is needed because the list may already have closed by the
    // time this code sees the same Escape.
    m_listOpen = ui->OpenDropdown() != nullptr;
    if (!top) return;
    if (input->CancelPressed() && !listWasOpen && !m_listOpen) {
        if (top->back) top->back();
        // Stops here even when there is no back action. The action may have hidden the panel that
        // top points to, so the focus is settled on the next update with the new front panel.
        return;
    }
    if (!m_keyboard) return;
    engine::UiSelectable* focused = ui->Focused();
    // Uses focused without a check, so it may be called only behind the test for null below. Focus
    // counts as inside when it lies in the front panel or in one of the shown panels listed beside
    // it.
    auto within = [focused](const engine::Ref<engine::Entity>& panel) {
        return Shown(panel) && focused->entity().transform.IsChildOf(&panel->transform);
    };
    const bool inside = focused && focused->IsInteractable() &&
                        (within(top->panel) || std::any_of(top->beside.begin(), top->beside.end(), within));
    if (inside) return;
    engine::UiSelectable* first = top->first.Get();
    if (!first || !first->IsInteractable()) {
        // Panels whose controls come and go (the level-up cards): the first one on show.
        m_found.clear();
        top->panel->FindAllInChildren(m_found);
        first = nullptr;
        for (engine::UiSelectable* s : m_found)
            if (s->IsInteractable()) {
                first = s;
                break;
            }
    }
    // If nothing in the panel can be used the focus stays as it is, and the search is repeated on
    // the next update.
    if (first) ui->SetFocus(first);
}

} // namespace content
