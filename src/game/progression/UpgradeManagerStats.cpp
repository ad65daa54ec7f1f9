// The 8 stat cards: no pick counter and no maximum; each raises one hero stat on every pick.
#include "game/hero/Warrior.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"

namespace game {

void UpgradeManager::BaseDamage() {
    // Picks compound, because each multiplies the current value: two give 1.15 * 1.15 = 1.3225
    // times the starting damage. Without a hero the raise is skipped, but the card is still
    // finished.
    if (Warrior* hero = warrior.Get()) hero->baseDamage *= 1.15f;
    FinishStatCard(&UpgradeManager::baseDamage);
}

void UpgradeManager::MovementSpeed() {
    if (Warrior* hero = warrior.Get()) {
        // Both fields take the same factor, so their ratio holds from pick to pick.
        hero->speed *= 1.1f;
        hero->maxSpeed *= 1.1f;
    }
    FinishStatCard(&UpgradeManager::moveSpeed);
}

void UpgradeManager::MaxHealth() {
    if (Warrior* hero = warrior.Get()) hero->maxHealth += 50;
    FinishStatCard(&UpgradeManager::maxHealth);
}

void UpgradeManager::AttakcSpeed() {
    // Division shortens the interval: 1.15 becomes 1.0, which fits 1.15 times as many shots into
    // the same time.
    if (Warrior* hero = warrior.Get()) hero->startTimeBtwShots /= 1.15f;
    FinishStatCard(&UpgradeManager::attackSpeed);
}

void UpgradeManager::CitRate() {
    // Flat rather than compounding: three picks add 0.21 whatever the starting rate.
    if (Warrior* hero = warrior.Get()) hero->CrititalRate += 0.07f;
    FinishStatCard(&UpgradeManager::critRate);
}

void UpgradeManager::Luck() {
    if (Warrior* hero = warrior.Get()) hero->luck += 0.05f;
    FinishStatCard(&UpgradeManager::luck);
}

void UpgradeManager::Armor() {
    if (Warrior* hero = warrior.Get()) hero->armor += 2;
    FinishStatCard(&UpgradeManager::armor);
}

void UpgradeManager::Exp() {
    if (LevelSystem* levels = _levelSystem.Get()) levels->expReceived *= 1.1f;
    FinishStatCard(&UpgradeManager::exp);
}

} // namespace game
