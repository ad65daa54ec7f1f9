#include "game/pickups/ExpDrop.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/pickups/PickupMotion.h"
#include "game/progression/LevelSystem.h"

namespace game {

void ExpDrop::OnActivate() {
    moveToPlayer = false;
    sound = true;
}

void ExpDrop::Start() {
    _playsoundOnStart = Get<PlaysoundOnStart>();
}

void ExpDrop::Update() {
    if (!moveToPlayer) return;
    if (const Warrior* hero = war.Get())
        PickupMotion::StepToward(transform(), *hero, kPullSpeed * engine::Time::DeltaTime());
}

void ExpDrop::OnSensorBegin(engine::Shape& other) {
    engine::Entity& obj = other.entity();
    if (obj.HasTag("Magnet")) {
        war = obj.FindInParents<Warrior>();
        moveToPlayer = true;
    }
    if (obj.HasTag("Player")) {
        if (sound)
            if (auto* player = _playsoundOnStart.Get()) player->PlaySound(0.1f);
        levelSystem = obj.Get<LevelSystem>();
        if (LevelSystem* levels = levelSystem.Get()) {
            levels->TakeExp(static_cast<float>(expGive));
            levels->SetExpBar();
        }
        moveToPlayer = false;
        world().pool().Return(&entity(), 0.15f);
    }
    if (obj.HasTag("Pet_Garbage")) {
        moveToPlayer = false;
        world().pool().Return(&entity(), 0.15f);
    }
}

void ExpDrop::OnSensorStay(engine::Shape& other) {
    if (other.entity().HasTag("Wall")) PickupMotion::OutOfWall(transform(), world().random());
}

} // namespace game
