#pragma once
// The menu scene's presentation: what the panels show beyond the labels the game components write,
// and the keys that work everywhere (Escape/pad B backs out; arrows or the pad land on the panel's
// first button).
#include <array>
#include <functional>
#include <vector>

#include "content/meta/MenuHud.h"
#include "engine/core/Entity.h"

namespace game {
class MainMenu;
class SaveManager;
class PowerUpManager;
class CharacterManager;
} // namespace game

namespace content {

/// Shows the stats panel of the hero under the focus or the pointer (else the one shown last, at
/// first the stored "IDChar") and frames the stored hero.
class HeroChoiceView : public engine::Behaviour<HeroChoiceView> {
  public:
    std::array<HeroPortraitRefs, 7> heroes;
    void Update() override;

  private:
    bool PointerOverRow() const;
    int m_shown = -1;
};

/// Shop cards: the level pips, what the next level gives, the price colour and the "MAXED" plate.
class ShopView : public engine::Behaviour<ShopView> {
  public:
    engine::Ref<game::PowerUpManager> shop;
    engine::Ref<game::MainMenu> menu;
    std::array<PowerUpCardRefs, kPowerUpCount> cards;
    engine::Ref<engine::UiText> gold;
    void Update() override;
};

/// The statistics panel's values.
class StatsView : public engine::Behaviour<StatsView> {
  public:
    engine::Ref<game::MainMenu> menu;
    engine::Ref<game::SaveManager> save;
    engine::Ref<game::PowerUpManager> shop;
    engine::Ref<game::CharacterManager> heroes;
    engine::Ref<engine::UiText> kills, time, gold, heroCount, powerUps, continues, bestKills;
    int baseContinues = 4;
    void Update() override;
};

/// Keeps the settings controls showing the live state (the services outlive the panel).
class SettingsView : public engine::Behaviour<SettingsView> {
  public:
    engine::Ref<engine::UiDropdown> quality, resolution;
    engine::Ref<engine::UiToggle> fullScreen, floatingText, music, effects, hints;
    void Update() override;
    /// Binds a hints switch: on brings the first-run hints back.
    static void BindHints(engine::UiToggle& toggle);
};

/// Escape / pad B closes the top open panel; with the keyboard or a pad in use, focus lands on the
/// top panel's first control whenever nothing there holds it.
class MenuKeys : public engine::Behaviour<MenuKeys> {
  public:
    struct Layer {
        engine::Ref<engine::Entity> panel;
        engine::Ref<engine::UiSelectable> first; ///< empty or hidden: the panel's first control on show
        std::function<void()> back;              ///< may be empty: Escape does nothing there
        /// Panels that open beside this one (the pause menu's side panels): the focus may go there.
        std::vector<engine::Ref<engine::Entity>> beside = {};
    };
    /// Top first.
    std::vector<Layer> layers;
    void Update() override;

  private:
    bool m_keyboard = false;
    bool m_pointerUsed = false;
    bool m_listOpen = false;
    std::vector<engine::UiSelectable*> m_found;
};

} // namespace content
