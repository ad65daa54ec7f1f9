/*
 * Prepares the hero's skill values at the first frame, then lowers the cooldowns of active skills
 * every frame. It casts nothing and resets no timer: whoever reads a timer here must also set it
 * back.
 */
#include "game/skills/SkillManager.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/hero/Warrior.h"

namespace game {

void SkillManager::Start() {
    _warrior = Get<Warrior>();
    Warrior* hero = _warrior.Get();
    // Added on top of the value already in the table, so running Start twice would count the base
    // damage twice.
    if (hero) damage_Wisp += hero->baseDamage;
    const auto* prefs = world().Service<engine::Preferences>();
    const int godhand = prefs ? prefs->GetInt("PW_Godhand") : 0;
    rangeMagnet = static_cast<float>(godhand);
    if (godhand >= 1) isMagnet = true;
    // Touch play always starts with a small magnet: picking gems by hand on a phone is tiring.
    if (hero && hero->isMobile) {
        // Comes after the stored upgrade and replaces it: a level of 3 still gives range 2 in
        // touch play.
        isMagnet = true;
        rangeMagnet = 2;
    }
}

void SkillManager::Update() {
    CdSkill();
    // Set once both skills are owned and not cleared here if one is lost later.
    if (isIce && isRain) isSlowRain = true;
}

// Timers are not clamped at 0. They run on into negative values, which the window skills need for
// their negative thresholds. The timer of an inactive skill stands still.
void SkillManager::CdSkill() {
    const float dt = engine::Time::DeltaTime();
    if (isSpear) cd_Giao -= dt;
    // Gated by the template reference rather than a flag, so it runs whenever a template is set,
    // even with isSkill_SoulSword false.
    if (GhostSword) timeSkill_GhostSword -= dt;
    if (isSkillThunder) timeSkillThunder -= dt;
    if (isSkillTornado) timeSkillTornado -= dt;
    if (isSkillFire) timeSkillFire -= dt;
    if (isSkillKameha) timeSkillKameha -= dt;
    if (isSkillLightArrow) timeSkillLightArrow -= dt;
    if (isSkillShuriken) timeSkillShuriken -= dt;
    if (isSkillFireShield) timeFireShield -= dt;
    if (isSkillBoom) timeBoom -= dt;
    if (isSkill_EBall) timeSkill_EBall -= dt;
    if (isSkillWater) timeWater -= dt;
    if (isSkillWisp) cd_Wisp -= dt;
    if (isSkillFireSlash) cd_FireSlash -= dt;
    if (isSkillSlash) cd_Slash -= dt;
    if (isClone) cd_Clone -= dt;
    if (isRain) cd_Rain -= dt;
    if (isCircle) cd_Circle -= dt;
    if (isIce) cd_Ice -= dt;
    if (isFreeFire) cd_Freefire -= dt;
    if (isSwordIce) cd_SwordIce -= dt;
    if (isSinged) cd_Singed -= dt;
    if (isStatikk) cd_Statikk -= dt;
}

bool SkillManager::CallOperation(std::string_view name) {
    if (name == "CdSkill")
        CdSkill();
    else if (name == "Child")
        Child();
    else
        return false;
    return true;
}

} // namespace game
