#pragma once
// A headless world over in-memory preferences and save store, with a menu scene (0) and a run
// scene (1) that the test fills through `buildMenu`.
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

#include <functional>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiText.h"
#include "game/meta/MainMenu.h"
#include "game/meta/SaveManager.h"

namespace meta_test {

using namespace engine;

using test_support::kFrame;

class MetaFixture : public test_support::HeadlessWorld {
  protected:
    MetaFixture() : HeadlessWorld({.physics = false, .animators = false, .input = false, .saves = true}) {
        world.RegisterScene(0, "Menu", [this](World& w) {
            if (buildMenu) buildMenu(w);
        });
        world.RegisterScene(1, "Run", [](World&) {});
    }
    UiText* Label(const char* name) { return world.CreateObject(name)->Add<UiText>(); }
    /// A save manager on its own object, created.
    game::SaveManager* NewSave() { return world.CreateObject("SaveManager")->Add<game::SaveManager>(); }
    std::function<void(World&)> buildMenu;
};

} // namespace meta_test
