/*
 * Carries a gem through its pooled lives: activation resets the flags and joins the field, and
 * deactivation leaves it and undoes any folding. In between, a magnet contact starts the flight
 * that Update steps, and a hero contact hands over the experience. The field merges gems through
 * GiveAway and Absorb, which both save the gem's own values first.
 */
#include "game/pickups/ExpDrop.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hero/Warrior.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/pickups/GemField.h"
#include "game/pickups/PickupMotion.h"
#include "game/progression/LevelSystem.h"

namespace game {

void ExpDrop::OnActivate() {
    moveToPlayer = false;
    sound = true;
    m_taken = false;
    // A life that ended resting left its body and shape off.
    if (engine::Body* body = m_body->Get(); body && !body->Enabled()) body->SetEnabled(true);
    if (engine::Shape* shape = m_shape->Get(); shape && !shape->Enabled()) shape->SetEnabled(true);
    GemField& field = GemField::Of(world());
    m_field = &field;
    field.Join(*this);
}

void ExpDrop::Start() {
    _playsoundOnStart = Get<PlaysoundOnStart>();
    m_body = Get<engine::Body>();
    m_shape = Get<engine::Shape>();
}

void ExpDrop::OnDeactivate() {
    if (GemField* field = m_field->Get()) field->Leave(*this);
    m_field = nullptr;
    // A gem worth 5 that absorbed 3 goes back to 5 here, so the next life does not start at 8.
    if (m_folded) {
        expGive = m_ownExp;
        if (auto* sprite = Get<engine::SpriteRenderer>()) sprite->look = m_ownLook;
    }
    m_folded = false;
}

void ExpDrop::KeepOwn() {
    // Only the first fold saves; a later one would store the summed experience as the gem's own.
    if (m_folded) return;
    m_folded = true;
    m_ownExp = expGive;
    const auto* sprite = Get<engine::SpriteRenderer>();
    m_ownLook = sprite ? sprite->look : engine::kNoLook;
}

int32_t ExpDrop::GiveAway() {
    const int32_t exp = expGive;
    // Must come before expGive is cleared, or the next life would be worth 0.
    KeepOwn();
    m_taken = true;
    expGive = 0;
    return exp;
}

void ExpDrop::Absorb(int32_t exp) {
    KeepOwn();
    expGive += exp;
    auto* sprite = Get<engine::SpriteRenderer>();
    if (!sprite) return;
    // The loop runs on after a match, so the last threshold reached wins: with 10 and 50, a total
    // of 60 ends on the second look. This relies on ascending order.
    for (const FoldedLook& grown : foldedLooks)
        if (grown.exp > 0 && expGive >= grown.exp) sprite->look = grown.look;
}

void ExpDrop::Update() {
    if (!moveToPlayer) return;
    // The field files a resting gem under the spot where it stopped, so it has to wake before it
    // moves.
    if (m_resting)
        if (GemField* field = m_field->Get()) field->Wake(*this);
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
        Collected();
    }
    if (obj.HasTag("Pet_Garbage")) Collected();
}

void ExpDrop::Collected() {
    moveToPlayer = false;
    // Idle rejects a taken gem, so the field neither rests nor folds it while its return is
    // pending.
    m_taken = true;
    world().pool().Return(&entity(), 0.15f);
}

void ExpDrop::OnSensorStay(engine::Shape& other) {
    if (!other.entity().HasTag("Wall")) return;
    PickupMotion::OutOfWall(transform(), world().random());
    m_stirred = world().time().time;
}

} // namespace game
