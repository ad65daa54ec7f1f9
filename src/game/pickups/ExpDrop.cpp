/*
 * Waits where it dropped until a trigger contact decides its fate. The magnet zone starts the pull
 * that Update carries out, the player takes the experience, and an object tagged "Pet_Garbage"
 * removes the gem without granting any. The last two hand it back to the pool.
 */
#include "game/pickups/ExpDrop.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/pickups/PickupMotion.h"
#include "game/progression/LevelSystem.h"

namespace game {

// A pooled gem keeps its fields from its previous life, so both flags are reset at each enable.
void ExpDrop::OnEnable() {
    moveToPlayer = false;
    sound = true;
}

void ExpDrop::Start() {
    _playsoundOnStart = GetComponent<PlaysoundOnStart>();
}

void ExpDrop::Update() {
    if (!moveToPlayer) return;
    if (const Warrior* hero = war.Get())
        PickupMotion::StepToward(transform(), *hero, kPullSpeed * engine::Time::DeltaTime());
}

void ExpDrop::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& obj = other.gameObject();
    if (obj.CompareTag("Magnet")) {
        war = obj.GetComponentInParent<Warrior>();
        moveToPlayer = true;
    }
    if (obj.CompareTag("Player")) {
        if (sound)
            if (auto* player = _playsoundOnStart.Get()) player->PlaySound(0.1f);
        levelSystem = obj.GetComponent<LevelSystem>();
        if (LevelSystem* levels = levelSystem.Get()) {
            // TakeExp changes only the number, so SetExpBar has to follow for the gain to show.
            levels->TakeExp(static_cast<float>(expGive));
            levels->SetExpBar();
        }
        // Ends the pull, so Update stops moving a gem already handed back.
        moveToPlayer = false;
        world().pool().Return(&gameObject(), 0.15f);
    }
    if (obj.CompareTag("Pet_Garbage")) {
        moveToPlayer = false;
        world().pool().Return(&gameObject(), 0.15f);
    }
}

void ExpDrop::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Wall")) PickupMotion::OutOfWall(transform(), world().random());
}

} // namespace game
