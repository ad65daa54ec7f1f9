/*
 * Copies the hero's current numbers into the labels of a stats table, with StatsText giving each
 * its wording. Start looks up two of the hero's components and keeps handles to them. Update then
 * reads the sources anew each frame and passes over those that are empty.
 */
#include "game/stats/StatsManager.h"

#include <string>

#include "game/ads/ADSManager.h"
#include "game/hero/RegenSystem.h"
#include "game/hero/Warrior.h"
#include "game/progression/LevelSystem.h"
#include "game/skills/SkillManager.h"
#include "game/stats/StatsText.h"

namespace game {

namespace {

void Write(const engine::Ref<engine::UiText>& label, std::string text) {
    engine::UiText* t = label.Get();
    // Assigns only on a difference, so an unchanged number leaves the label untouched.
    if (t && t->text != text) t->text = std::move(text);
}

} // namespace

void StatsManager::Start() {
    Warrior* hero = warrior.Get();
    // The lookup is not repeated later: with no hero at this moment both handles stay as they were
    // set.
    if (!hero) return;
    levelSystem = hero->Get<LevelSystem>();
    _regenSystem = hero->Get<RegenSystem>();
}

void StatsManager::Update() {
    if (const Warrior* w = warrior.Get()) {
        Write(maxHealth, StatsText::MaxHealth(w->maxHealth));
        Write(baseDamage, StatsText::BaseDamage(w->baseDamage));
        Write(moveSpeed, StatsText::MoveSpeed(w->speed));
        Write(attackSpeed, StatsText::AttackSpeed(w->startTimeBtwShots));
        Write(critical, StatsText::Critical(w->CrititalRate));
        Write(luck, StatsText::Luck(w->luck));
        Write(armor, StatsText::Whole(w->armor));
        if (const RegenSystem* r = _regenSystem.Get())
            Write(regen, StatsText::Regen(w->maxHealth, r->healthRegen));
        if (const SkillManager* sk = w->Get<SkillManager>())
            Write(godHand, StatsText::Magnet(sk->rangeMagnet));
    }
    // Outside the hero check, so these two labels go on updating when the hero's handle is empty.
    if (const LevelSystem* l = levelSystem.Get()) Write(expGain, StatsText::ExpGain(l->expReceived));
    if (const ADSManager* ads = _AdsManager.Get()) Write(revive, StatsText::Whole(ads->countDie));
}

} // namespace game
