#pragma once
// The run-complete screen after the final boss, and going on into the endless phase.
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class GameManager;
class Warrior;
class Spawn_Map_Forest;
class Test_SpawnManager;

class MenuComplete : public engine::Behaviour<MenuComplete> {
  public:
    static inline engine::Ref<MenuComplete> _menuComplete;

    engine::Ref<GameManager> gm;
    /// The panels of the run-complete screen.
    std::vector<engine::Ref<engine::Entity>> child;
    engine::Ref<engine::UiText> time;
    float minute = 0;
    float second = 0;
    engine::Ref<engine::Entity> bt_speed;
    engine::Ref<Warrior> war;
    engine::Ref<Spawn_Map_Forest> spawn_Map_Forest;
    engine::Ref<Test_SpawnManager> test_SpawnManager;

    void OnCreate() override;
    /// The final boss died: pause on the run-complete screen and keep the time if it is a record.
    void lose();
    /// Resume in the endless phase.
    void continuee();

    bool CallOperation(std::string_view name) override;
};

} // namespace game
