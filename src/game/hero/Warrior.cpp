/*
 * Sets the hero up in two stages and runs its per-frame work. OnCreate reads the chosen class,
 * copies its table row into the fields and adds the stored power-ups; Start then takes the
 * finished numbers as starting health and top speed. After that Update moves, attacks and caps
 * health, while AfterFrame handles skills that run without a target check here.
 */
#include "game/hero/Warrior.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hero/HeroClasses.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "engine/storage/Preferences.h"
#include "game/hero/CheckTargets.h"
#include "game/hud/HealthBar.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/combo/Skill_Combo.h"

namespace game {

namespace {

// Damage and attack speed are factors: a key the menu never wrote (or a broken value) must read as
// the neutral 1, not as 0, which would zero the damage and divide the attack interval by zero.
float Factor(const engine::Preferences* prefs, std::string_view key) {
    const float v = prefs ? prefs->GetFloat(key) : 0.0f;
    // NaN fails this comparison too, so it also reads as 1.
    return v > 0 ? v : 1.0f;
}

} // namespace

void Warrior::OnCreate() {
    level = Get<LevelSystem>();
    const auto* prefs = world().Service<engine::Preferences>();
    IDChar = prefs ? prefs->GetInt("IDChar") : 0;
    spriteRenderer = entity().FindInChildren<engine::SpriteRenderer>(true);
    if (!ani) ani = entity().FindInChildren<engine::Animator>(true);
    SlectCharacter();
}

// The row assigns base values and the power-ups modify them, so the reverse order would lose the
// damage and attack speed factors. Luck and armor are added to their current values, so a second
// call would add them again.
void Warrior::SlectCharacter() {
    ApplyClassRow();
    ApplyPowerUps();
}

void Warrior::ApplyClassRow() {
    // An unknown class keeps the scene's values and sets no flag here; the power-ups still apply
    // to it.
    if (IDChar < 0 || IDChar >= static_cast<int32_t>(kHeroClasses.size())) return;
    const HeroClass& row = kHeroClasses[static_cast<size_t>(IDChar)];
    const auto index = static_cast<size_t>(IDChar);
    if (index < animators.size() && animators[index]) {
        if (auto* a = ani.Get()) a->SetController(animators[index]);
    } else {
        engine::log::WarnOnce("Warrior.animators", "hero: no animation set for this class");
    }
    this->*row.flag = true;
    if (index < projectiles.size())
        projectile = projectiles[index];
    else
        engine::log::WarnOnce("Warrior.projectiles", "hero: no basic projectile for this class");
    baseDamage = row.baseDamage;
    startTimeBtwShots = row.startTimeBtwShots;
    // A negative entry (kSceneValue) leaves the field untouched, so the power-up is then added to
    // the scene's number.
    if (row.speed >= 0) speed = row.speed;
    if (row.maxHealth >= 0) maxHealth = row.maxHealth;
}

void Warrior::ApplyPowerUps() {
    const auto* prefs = world().Service<engine::Preferences>();
    baseDamage = baseDamage * Factor(prefs, "PW_Damage");
    // Dividing makes a larger factor shorten the interval: 1.2 s at factor 1.25 becomes 0.96 s.
    startTimeBtwShots = startTimeBtwShots / Factor(prefs, "PW_AtkSpeed");
    if (!prefs) return;
    speed = speed + prefs->GetFloat("PW_MoveSpeed");
    maxHealth = maxHealth + static_cast<float>(prefs->GetInt("PW_HP"));
    luck = luck + prefs->GetFloat("PW_Luck");
    armor = armor + prefs->GetInt("PW_Armor");
}

void Warrior::Start() {
    skill_Combo = Get<Skill_Combo>();
    CheckTargets = entity().FindInChildren<game::CheckTargets>();
    _playsoundOnStart = Get<PlaysoundOnStart>();
    sk = Get<SkillManager>();
    Every(&Warrior::UpdateTarget, 0, 0.1f);
    // Relies on OnCreate having applied the power-ups, so the hero starts full at the raised
    // maximum.
    curHealth = maxHealth;
    if (auto* bar = healthBar.Get()) bar->SetMaxHealth(maxHealth);
    rb = Get<engine::Body>();
    maxSpeed = speed;
    if (isMobile)
        if (auto* stick = JoyStick.Get()) stick->Activate(true);
    if (!gm) gm = GameManager::gm;
}

void Warrior::Update() {
    MoveMent();
    CharacterAttack();
    // Heals may add past the maximum; this brings the excess back each frame.
    if (curHealth > maxHealth) curHealth = maxHealth;
}

void Warrior::AfterFrame() {
    SkillMagnet();
    Skill_Eball();
    SkillManager* skills = sk.Get();
    if (!skills) return;
    // Copied every frame, so a change to rangeMagnet reaches the trigger circle without a separate
    // call.
    if (engine::Entity* magnet = skills->Magnet.Get())
        if (auto* circle = magnet->Get<engine::CircleShape>()) circle->radius = skills->rangeMagnet;
}

void Warrior::UpdateHealthBar() {
    HealthBar* bar = healthBar.Get();
    if (!bar) return;
    // Items and revives change maxHealth after set-up; the bar's scale must follow.
    if (auto* s = bar->slider.Get()) s->maxValue = maxHealth;
    bar->SetHealth(curHealth);
}

// Lets callers run an operation by its name; false tells them the name is not handled here.
bool Warrior::CallOperation(std::string_view name) {
    if (name == "UpdateHealthBar")
        UpdateHealthBar();
    else
        return false;
    return true;
}

} // namespace game
