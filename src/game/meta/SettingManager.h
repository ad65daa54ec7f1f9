#pragma once
// The floating-number switch and the graphics settings (quality, full screen, resolution). One
// instance lives across scene loads: a scene that brings its own hands its controls to it and
// removes its object. Nothing here is saved between launches.
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiDropdown.h"

namespace game {

class SettingManager : public engine::Behaviour<SettingManager> {
  public:
    /// The live instance; empty once it is destroyed.
    static inline engine::Ref<SettingManager> settingManager;

    /// Hits show floating damage numbers while true.
    bool isShowFloatingText = true;
    engine::Ref<engine::UiDropdown> dropdownQuality;
    engine::Ref<engine::UiDropdown> dropdownRes;
    /// The renderer's quality preset for each entry of the quality list (scene).
    std::vector<int> quality;
    /// The settings panel.
    engine::Ref<engine::Entity> settingTable;

    void OnCreate() override;

    void ToggleFloatingText();
    /// Quality entry `lv`: the renderer's preset quality[lv]; an unknown entry changes nothing.
    void ChangeQuality(int lv);
    void SetFullScreen(bool on);
    /// By the resolution list's current entry (the argument is not used): 0 1920 x 1080, 1 1280 x 720,
    /// 2 800 x 480, each full screen; any other entry changes nothing.
    void SetScreenRes(int ignored);
    /// Toggles the settings panel.
    void CloseSetting();

    bool CallOperation(std::string_view name) override;

  private:
    void TakeOver(const SettingManager& newcomer);
    bool isSetting = false;
};

} // namespace game
