/*
 * Update counts the timer down and PhysicsStep heals once it has run out, provided the skill flag
 * is on and health is below maximum. The share is read once, in Start.
 */
#include "game/hero/RegenSystem.h"

#include <string>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextFormat.h"
#include "game/hero/Warrior.h"
#include "game/hud/FloatingText.h"
#include "game/skills/SkillManager.h"

namespace game {

void RegenSystem::Start() {
    war = Get<Warrior>();
    skillManager = Get<SkillManager>();
    const auto* prefs = world().Service<engine::Preferences>();
    healthRegen = prefs ? prefs->GetFloat("PW_Regen") : 0.0f;
}

void RegenSystem::Update() {
    timeRegen -= engine::Time::DeltaTime();
}

void RegenSystem::PhysicsStep() {
    const SkillManager* skills = skillManager.Get();
    const Warrior* hero = war.Get();
    if (!skills || !hero || !skills->HealthRegen) return;
    // The timer keeps falling while health is full, so the first step after a loss can heal at
    // once.
    if (timeRegen <= 0 && hero->curHealth < hero->maxHealth && healthRegen > 0) {
        Regen();
        timeRegen = 1;
    }
}

void RegenSystem::Regen() {
    Warrior* hero = war.Get();
    if (!hero) return;
    // With maxHealth 80 and a share of 0.02, 1.6 rounds to 2.
    const int amount = engine::TextFormat::RoundHalfEven(hero->maxHealth * healthRegen);
    // May overshoot maxHealth; Warrior::Update trims it.
    hero->curHealth += static_cast<float>(amount);
    hero->UpdateHealthBar();
    FloatingText::Spawn(t_regen.Get(), hero->transform().Position() + engine::Vec3{0, 1, 0},
                        engine::Color::Green(), "+" + std::to_string(amount));
}

} // namespace game
