#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/TextFormat.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/hero/Warrior.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HealthBar.h"
#include "game/meta/SettingManager.h"
#include "game/run/GameManager.h"

namespace game {

namespace {
constexpr engine::Color kCritRed{1, 0, 0, 1};
constexpr engine::Color kCritYellow{1, 0.92156863f, 0.015686275f, 1};

// Numbers show unless the player switched them off in the settings.
bool ShowDamageNumbers() {
    const SettingManager* settings = SettingManager::settingManager.Get();
    return !settings || settings->isShowFloatingText;
}
} // namespace

CriticalRoll RollCritical(float r, float crititalRate) {
    if (r < crititalRate / 3 && crititalRate >= 0.31f) return {3, kCritRed};
    if (r < crititalRate) return {2, kCritYellow};
    return {1, engine::Color::White()};
}

void Enemy::TakeDamge(float damage) {
    // A late hit (a poison tick in the death delay, an area's own list) would run the death twice:
    // counting the kill and dropping the loot again.
    if (isDead) return;
    const float rounded = engine::math::Round(damage);
    const float r = world().random().Value();

    Enemy_Effect* effect = ef ? ef.Get() : Get<Enemy_Effect>();
    const bool affected = effect && (effect->isPoisoned || effect->isSlow || effect->isStun);
    if (!affected && entity().IsActiveInTree()) ChangeColorTakeDamage();

    const float rate = _Warrior ? _Warrior->CrititalRate : 0.0f;
    const CriticalRoll crit = RollCritical(r, rate);
    const float dealt = rounded * static_cast<float>(crit.multiplier);
    if (ShowDamageNumbers()) FloatingDamage(dealt, crit.color);

    // The shield takes the whole hit, however much is left of it.
    if (curArmor > 0)
        curArmor -= dealt;
    else
        curHealth -= dealt;

    HealthBar* bar = isBoss ? healthBar.Get() : nullptr;
    if (bar) bar->SetHealthBoss(curHealth);
    if (curHealth <= 0) {
        if (bar) bar->Deactive();
        Die();
        Drop();
        if (auto* run = gm.Get()) run->enemyDie += 1;
    }
}

void Enemy::FloatingDamage(float amount, engine::Color color) {
    std::string text = engine::TextFormat::Shortest(amount);
    text.insert(text.begin(), '-'); // not "-" + ...: g++ 12 warns falsely about that concatenation
    FloatingText::Spawn(FloatingText_Damage.Get(), transform().Position(), color, text);
}

} // namespace game
