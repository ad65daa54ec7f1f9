#pragma once
// The menu scene's screen: title, hero portraits, play, the map choice and the side entries.
// Nothing is bound here; the menu's components take these widgets and hook the buttons up.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {
class World;
}

namespace content {

/// Hero classes in "IDChar" order, with their portrait looks and names.
struct HeroEntry {
    const char* look;
    const char* name;
    bool locked; ///< bought with gold or unlocked by an advertisement
};
inline constexpr std::array<HeroEntry, 7> kHeroEntries{{
    {"hero_warrior", "Warrior", false},
    {"hero_boomman", "BoomMan", false},
    {"hero_archer", "Archer", false},
    {"hero_rogue", "Rogue", false},
    {"hero_mage", "Mage", false},
    {"hero_arbelist", "Arbelist", true},
    {"hero_plaguedoctor", "Plague Doctor", true},
}};

/// Prices shown on the locked heroes' buy buttons (CharacterManager's pirceAberlis, pirceDoctor).
struct MenuDef {
    int pirceAberlis = 1500;
    int pirceDoctor = 2500;
};

struct HeroPortraitRefs {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::UiButton> button;
    engine::Ref<engine::UiImage> portrait;
    engine::Ref<engine::UiText> name;
    // Locked heroes only: the owned marker (hidden), the gold buy button and the ad unlock (hidden).
    engine::Ref<engine::GameObject> owned;
    engine::Ref<engine::UiButton> buy;
    engine::Ref<engine::UiButton> buyByAds;
};

struct MenuRefs {
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> backdrop;

    // The main menu.
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::UiText> title, subtitle;
    engine::Ref<engine::UiButton> playButton, powerUpsButton, settingsButton, quitButton;
    engine::Ref<engine::UiText> goldText;
    engine::Ref<engine::UiImage> goldIcon;
    engine::Ref<engine::UiText> killsText; ///< "Kills: 0"
    engine::Ref<engine::UiText> timeText;  ///< "Time: 999:999"

    // The hero row.
    engine::Ref<engine::GameObject> heroPanel;
    std::array<HeroPortraitRefs, 7> heroes;

    // The map choice (hidden at start; blocks what is under it).
    engine::Ref<engine::GameObject> mapPanel;
    engine::Ref<engine::UiButton> dungeonButton, jungleButton, mapCloseButton;

    // Placeholders behind the Power-ups and Settings buttons (hidden at start, with a close button).
    engine::Ref<engine::GameObject> powerUpPanel, settingsPanel;
    engine::Ref<engine::UiButton> powerUpClose, settingsClose;
};

/// Builds the menu canvas as a scene root.
MenuRefs BuildMenuHud(engine::World& world, const MenuDef& def = {});

} // namespace content
