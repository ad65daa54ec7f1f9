/*
 * Turns the settings controls into renderer calls and keeps a single instance registered in a
 * static reference. OnCreate decides which instance stays: the first registers itself, a later one
 * passes its references on through TakeOver and is destroyed. The renderer is looked up again for
 * each change, and without one the change is dropped.
 */
#include "game/meta/SettingManager.h"

#include <array>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

struct Resolution {
    int width, height;
};
constexpr std::array<Resolution, 3> kResolutions{{{1920, 1080}, {1280, 720}, {800, 480}}};

engine::Renderer* ScreenOf(engine::World& world) {
    auto* render = world.Service<engine::RenderSystem>();
    return render ? render->GetRenderer() : nullptr;
}

} // namespace

void SettingManager::OnCreate() {
    if (SettingManager* live = settingManager.Get(); live && live != this) {
        live->TakeOver(*this);
        world().Destroy(&entity());
        return;
    }
    settingManager = this;
    world().KeepAcrossScenes(&entity());
}

// The controls of a scene that came back replace those of the scene that is gone; its panel starts
// closed, so the toggle starts closed too.
void SettingManager::TakeOver(const SettingManager& newcomer) {
    // Taken over even when empty, because the old references point at controls of the scene that
    // is gone.
    dropdownQuality = newcomer.dropdownQuality;
    dropdownRes = newcomer.dropdownRes;
    settingTable = newcomer.settingTable;
    // An empty list would leave ChangeQuality with no valid entry, so the live list is kept in
    // that case.
    if (!newcomer.quality.empty()) quality = newcomer.quality;
    isSetting = false;
}

void SettingManager::ToggleFloatingText() {
    isShowFloatingText = !isShowFloatingText;
}

void SettingManager::ChangeQuality(int lv) {
    // With three entries, 0 to 2 pass. The negative test has to come before the cast, which would
    // turn -1 into a huge index.
    if (lv < 0 || lv >= static_cast<int>(quality.size())) return;
    if (engine::Renderer* r = ScreenOf(world())) r->SetQuality(quality[static_cast<size_t>(lv)]);
}

void SettingManager::SetFullScreen(bool on) {
    if (engine::Renderer* r = ScreenOf(world())) r->SetFullscreen(on);
}

void SettingManager::SetScreenRes(int) {
    // Reads the list that TakeOver last assigned; value 1, for example, picks 1280 x 720.
    const engine::UiDropdown* list = dropdownRes.Get();
    if (!list || list->value < 0 || list->value >= static_cast<int>(kResolutions.size())) return;
    const Resolution res = kResolutions[static_cast<size_t>(list->value)];
    engine::Renderer* r = ScreenOf(world());
    if (!r) return;
    r->SetResolution(res.width, res.height);
    r->SetFullscreen(true);
}

void SettingManager::CloseSetting() {
    isSetting = !isSetting;
    if (auto* table = settingTable.Get()) table->Activate(isSetting);
}

bool SettingManager::CallOperation(std::string_view name) {
    if (name == "ToggleFloatingText")
        ToggleFloatingText();
    else if (name == "CloseSetting")
        CloseSetting();
    else
        return false;
    return true;
}

} // namespace game
