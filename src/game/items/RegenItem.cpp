/*
 * Reacts to two tags. A "Magnet" contact stores the hero and sets `moveToPlayer`, after which
 * Update pulls the food in frame by frame; a "Player" contact heals and ends the item's life. The
 * second contact looks the hero up again, so healing works without a magnet.
 */
#include "game/items/RegenItem.h"

#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/hud/FloatingText.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/pickups/PickupMotion.h"

namespace game {

namespace {
constexpr engine::Color kHealText{0, 1, 0, 1};

// "24" for whole amounts, "24.6" otherwise: no exponent, no trailing zeros.
std::string PlainNumber(float value) {
    char buf[32];
    // Two decimals are always printed, then trimmed: 24.60 becomes "24.6". The loop stops at the
    // point, so 100.00 becomes "100." and then "100", keeping its own zeros.
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative amount prints as "-0.00" and trims to "-0", so the sign is dropped.
    return s == "-0" ? "0" : s;
}
} // namespace

void RegenItem::OnActivate() {
    // Otherwise a reused copy would start out already flying.
    moveToPlayer = false;
}

void RegenItem::Start() {
    _playsoundOnStart = Get<PlaysoundOnStart>();
}

void RegenItem::Update() {
    if (!moveToPlayer) return;
    if (const Warrior* hero = war.Get())
        PickupMotion::StepToward(transform(), *hero, kPullSpeed * engine::Time::DeltaTime());
}

void RegenItem::OnSensorBegin(engine::Shape& other) {
    engine::Entity& obj = other.entity();
    if (obj.HasTag("Magnet")) {
        war = obj.FindInParents<Warrior>();
        moveToPlayer = true;
    }
    if (!obj.HasTag("Player") || !entity().IsActiveInTree()) return;
    war = obj.FindInParents<Warrior>();
    if (auto* player = _playsoundOnStart.Get()) player->PlaySound(0.5f);
    if (Warrior* hero = war.Get()) Heal(*hero);
    world().pool().Return(&entity());
}

// Health may pass the maximum here; the hero's own frame step trims it.
void RegenItem::Heal(Warrior& hero) {
    // A maximum of 123 heals 24.6.
    const float amount = hero.maxHealth * kHealShare;
    FloatingText::Spawn(t_regen.Get(), hero.transform().Position() + engine::Vec3{0, 0.5f, 0}, kHealText,
                        "+" + PlainNumber(amount));
    hero.curHealth += amount;
    hero.UpdateHealthBar();
}

} // namespace game
