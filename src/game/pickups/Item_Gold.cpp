/*
 * A magnet contact stores the hero and starts the flight that Update steps each frame. A hero
 * contact rolls the sum, shows it, pays it into the run manager and destroys the item. The two are
 * independent, so the hero can also collect it without any flight.
 */
#include "game/pickups/Item_Gold.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/hud/FloatingText.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/pickups/PickupMotion.h"
#include "game/run/GameManager.h"

namespace game {

namespace {
constexpr engine::Color kGoldText{1, 0.92156863f, 0.015686275f, 1};
}

void Item_Gold::OnActivate() {
    moveToPlayer = false;
}

void Item_Gold::Start() {
    sound = Get<PlaysoundOnStart>();
}

void Item_Gold::Update() {
    if (!moveToPlayer) return;
    if (const Warrior* hero = war.Get())
        PickupMotion::StepToward(transform(), *hero, kPullSpeed * engine::Time::DeltaTime());
}

void Item_Gold::OnSensorBegin(engine::Shape& other) {
    engine::Entity& obj = other.entity();
    if (obj.HasTag("Magnet")) {
        war = obj.FindInParents<Warrior>();
        moveToPlayer = true;
    }
    if (!obj.HasTag("Player")) return;
    war = obj.FindInParents<Warrior>();
    if (engine::Entity* manager = world().Find("GameManager")) gameManager = manager->Get<GameManager>();
    if (auto* player = sound.Get()) player->PlaySound(0.5f);
    // The upper bound is excluded: 5 and 8 give 5, 6 or 7. With goldMax at or below goldMin the
    // sum is simply goldMin.
    gold = goldMax > goldMin ? world().random().Range(goldMin, goldMax) : goldMin;
    // Without a Warrior on the touched object or its parents, the text appears over that object
    // instead.
    const engine::Vec3 at =
        (war ? war->transform().Position() : obj.transform.Position()) + engine::Vec3{0, 1, 0};
    FloatingText::Spawn(t_gold.Get(), at, kGoldText, "+" + std::to_string(gold));
    if (GameManager* manager = gameManager.Get()) manager->gold += gold;
    world().Destroy(&entity());
}

void Item_Gold::OnSensorStay(engine::Shape& other) {
    if (other.entity().HasTag("Wall")) PickupMotion::OutOfWall(transform(), world().random());
}

} // namespace game
