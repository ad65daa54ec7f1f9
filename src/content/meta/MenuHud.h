#pragma once
// The menu scene's screen: the main menu, the hero choice with each hero's stats, and the modal
// panels (map choice, power-up shop, statistics, settings, the save notice), each modal on its own
// canvas so that keyboard and gamepad focus stay inside the panel on top.
// Nothing is bound here; the menu's components take these widgets and hook the buttons up.
#include <array>
#include <string>

#include "content/meta/ComfortControls.h"
#include "content/meta/HeroRoster.h"
#include "content/meta/MetaTuning.h"
#include "engine/core/Entity.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

namespace engine {
class World;
}

namespace content {

/// Sorting orders of the menu's canvases.
inline constexpr int kMenuCanvasOrder = 0;
inline constexpr int kMenuModalOrder = 10;
inline constexpr int kMenuNoticeOrder = 30;

/// One hero's stats panel (the portrait's `statsTable`).
struct HeroStatsRefs {
    engine::Ref<engine::Entity> root;
    engine::Ref<engine::UiText> name, attack;
    /// Damage, health, speed, attacks per second.
    std::array<engine::Ref<engine::UiSlider>, 4> bars;
    std::array<engine::Ref<engine::UiText>, 4> values;
};

struct HeroPortraitRefs {
    engine::Ref<engine::Entity> root;
    engine::Ref<engine::UiButton> button;
    engine::Ref<engine::UiImage> portrait;
    engine::Ref<engine::UiText> name;
    /// Shown around the hero stored in "IDChar".
    engine::Ref<engine::UiImage> chosenFrame;
    HeroStatsRefs stats;
    // Locked heroes only: the owned marker (hidden), the lock with the gold buy button, and the ad
    // unlock (hidden).
    engine::Ref<engine::Entity> owned;
    engine::Ref<engine::Entity> locked;
    engine::Ref<engine::UiButton> buy;
    engine::Ref<engine::UiButton> buyByAds;
};

/// One shop card.
struct PowerUpCardRefs {
    engine::Ref<engine::Entity> root;
    engine::Ref<engine::UiText> name, effect, level;
    engine::Ref<engine::UiButton> buy;
    engine::Ref<engine::UiText> price;
    engine::Ref<engine::Entity> maxed;
    std::array<engine::Ref<engine::UiImage>, 3> pips;
};

/// The shop's cards in this order.
enum class PowerUpSlot {
    Damage,
    AtkSpeed,
    MoveSpeed,
    HP,
    Flower,
    Regen,
    Reroll,
    GodHand,
    Luck,
    Revive,
    Armor,
    Count
};
inline constexpr size_t kPowerUpCount = static_cast<size_t>(PowerUpSlot::Count);

struct MenuRefs {
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Entity> backdrop;

    // Always on the main canvas.
    engine::Ref<engine::UiText> goldText;
    engine::Ref<engine::UiImage> goldIcon;

    // The main menu (`menu`).
    engine::Ref<engine::Entity> mainPanel;
    engine::Ref<engine::UiText> title, subtitle;
    engine::Ref<engine::UiButton> playButton, powerUpsButton, statsButton, settingsButton, quitButton;
    engine::Ref<engine::UiText> nameText;
    engine::Ref<engine::UiText> killsText; ///< "Kills: 0"
    engine::Ref<engine::UiText> timeText;  ///< "Time: --:--" until a first completion

    // The hero choice (`chooseCharacter`, hidden at start).
    engine::Ref<engine::Entity> heroPanel;
    std::array<HeroPortraitRefs, 7> heroes;
    engine::Ref<engine::UiButton> heroBack;

    // The map choice (`chooseMap`; hidden, blocks what is under it).
    engine::Ref<engine::Entity> mapPanel;
    engine::Ref<engine::UiButton> dungeonButton, jungleButton, mapCloseButton;

    // The power-up shop (`powerup`).
    engine::Ref<engine::Entity> powerUpPanel;
    std::array<PowerUpCardRefs, kPowerUpCount> powerUps;
    engine::Ref<engine::UiText> shopGold;
    engine::Ref<engine::UiButton> powerUpClose;

    // Statistics (`statics`).
    engine::Ref<engine::Entity> statsPanel;
    engine::Ref<engine::UiText> statKills, statTime, statGold, statHeroes, statPowerUps, statContinues,
        statBestKills;
    engine::Ref<engine::UiButton> statsClose;

    // Settings (`settingTable`).
    engine::Ref<engine::Entity> settingsPanel;
    engine::Ref<engine::UiDropdown> qualityDropdown, resolutionDropdown;
    engine::Ref<engine::UiToggle> fullScreenToggle, floatingTextToggle, musicToggle, effectsToggle,
        hintsToggle;
    ComfortRefs comfort;
    engine::Ref<engine::UiButton> settingsClose;

    // The save notice (hidden; shown once when the save had to be moved aside).
    engine::Ref<engine::Entity> noticePanel;
    engine::Ref<engine::UiText> noticeText;
    engine::Ref<engine::UiButton> noticeOk;
};

struct MenuHudDef {
    HeroShopDef prices = kHeroShop;
    SettingsDef settings;
};

/// Builds every menu canvas as scene roots.
MenuRefs BuildMenuHud(engine::World& world, const MenuHudDef& def = {});

namespace detail {
/// A hidden modal on its own canvas: the root filling the canvas, its dim and a titled window.
struct MenuModal {
    engine::Entity* root;
    engine::Entity* window;
};
MenuModal MakeModal(engine::World& world, const std::string& name, int order, engine::Vec2 size,
                    const std::string& title);
void BuildHeroChoice(engine::World& world, engine::Entity* canvas, const MenuHudDef& def, MenuRefs& out);
void BuildMapChoice(engine::World& world, MenuRefs& out);
void BuildShopPanel(engine::World& world, MenuRefs& out);
void BuildStatsPanel(engine::World& world, MenuRefs& out);
void BuildSettingsPanel(engine::World& world, const SettingsDef& def, MenuRefs& out);
void BuildNoticePanel(engine::World& world, MenuRefs& out);
} // namespace detail

} // namespace content
