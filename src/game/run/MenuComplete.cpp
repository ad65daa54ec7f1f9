/*
 * Pauses the run on its completion panels and later resumes it with changed spawn limits. lose()
 * stops time, swaps the speed button and stick for the panels, and passes the final time to
 * GameManager. continuee() reverses those switches, then adjusts whichever spawners are linked.
 */
#include "game/run/MenuComplete.h"

#include "engine/core/World.h"
#include "engine/ui/TextFormat.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"

namespace game {

using engine::Time;

namespace {
constexpr int32_t kEndlessMaxEnemyPC = 300;
constexpr int32_t kEndlessMaxEnemyMobile = 150;
} // namespace

void MenuComplete::OnCreate() {
    // A later duplicate removes its own entity, so the registered screen stays the same one.
    if (_menuComplete && _menuComplete.Get() != this) {
        world().Destroy(&entity());
        return;
    }
    _menuComplete = this;
}

void MenuComplete::lose() {
    for (auto& panel : child) {
        Time::SetTimeScale(0);
        if (auto* p = panel.Get()) p->Activate(true);
    }
    if (auto* b = bt_speed.Get()) b->Activate(false);
    if (auto* g = gm.Get()) {
        // Copied before the label and the record use them, so both get the same whole minutes and
        // seconds.
        minute = static_cast<float>(g->minutes);
        second = static_cast<float>(g->seconds);
    }
    if (auto* label = time.Get())
        label->text =
            "Time: " + engine::TextFormat::Shortest(minute) + ":" + engine::TextFormat::Shortest(second);
    if (auto* g = gm.Get()) g->SaveTimeStage1(minute, second);
    // The stick is touched only for a mobile hero; in other play it keeps its state.
    if (auto* w = war.Get(); w && w->isMobile)
        if (auto* stick = w->JoyStick.Get()) stick->Activate(false);
}

void MenuComplete::continuee() {
    for (auto& panel : child) {
        Time::SetTimeScale(0);
        if (auto* p = panel.Get()) p->Activate(false);
    }
    if (auto* b = bt_speed.Get()) b->Activate(true);
    // Must follow the loop above, which sets the scale to 0. The pause left gameSpeed unchanged,
    // so a run played at 1.5 resumes at 1.5; without a manager it resumes at 1.
    Time::SetTimeScale(gm ? gm->gameSpeed : 1.0f);
    if (auto* w = war.Get(); w && w->isMobile)
        if (auto* stick = w->JoyStick.Get()) stick->Activate(true);
    // Either spawner reference may be empty, so both get the same settings: no more gold chests
    // and the endless enemy caps.
    if (auto* s = spawn_Map_Forest.Get()) {
        s->canDropChestGold = false;
        s->MaxEnemyPC = kEndlessMaxEnemyPC;
        s->MaxEnemyMobile = kEndlessMaxEnemyMobile;
    }
    if (auto* s = test_SpawnManager.Get()) {
        s->canDropChestGold = false;
        s->MaxEnemyPC = kEndlessMaxEnemyPC;
        s->MaxEnemyMobile = kEndlessMaxEnemyMobile;
    }
}

bool MenuComplete::CallOperation(std::string_view name) {
    if (name == "lose")
        lose();
    else if (name == "continuee")
        continuee();
    else
        return false;
    return true;
}

} // namespace game
