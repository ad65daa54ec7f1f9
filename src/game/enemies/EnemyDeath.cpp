/*
 * Ends an enemy's life and pays out its loot. Once health reaches 0, TakeDamge calls Die, which
 * schedules the return and marks the enemy dead, and then Drop, which makes one gem draw and
 * separate chest draws. For bosses, Start calls SetUpBossBar to link the bar that TakeDamge later
 * updates.
 */
#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/hud/HealthBar.h"
#include "game/run/MenuComplete.h"

namespace game {

namespace {
constexpr double kMeatChance = 0.01;
constexpr double kBigBand = 0.05;
constexpr double kMediumBand = 0.1;
constexpr double kSmallFrom = 0.5;
constexpr float kChestChance = 0.002f;
constexpr float kGoldChestChance = 0.003f;
} // namespace

DropKind PickDrop(double r, double luck) {
    if (r <= kMeatChance) return DropKind::Meat;
    if (r <= luck + kBigBand) return DropKind::ExpBig;
    if (r <= luck + kMediumBand) return DropKind::ExpMedium;
    if (r >= luck + kSmallFrom) return DropKind::Exp;
    return DropKind::None;
}

void Enemy::SetUpBossBar() {
    engine::Entity* barObj = world().FindByTag("HealthBar_Boss");
    healthBar = barObj ? barObj->Get<HealthBar>() : nullptr;
    if (HealthBar* bar = healthBar.Get()) {
        bar->SetMaxHealthBoss(maxHealth);
        for (auto& part : bar->chill)
            if (auto* p = part.Get()) p->Activate(true);
        bar->isboss = true;
        bar->SetName(EnemyName);
    }
    if (distance <= stopDistance && timeAttack > 0)
        if (auto* a = ani.Get()) a->SetBool("Walk", false);
}

// A boss is a plain copy: the pool destroys it at the end of this frame whatever timeDestroy says.
void Enemy::Die() {
    world().pool().Return(&entity(), timeDestroy);
    if (haveSkin)
        if (auto* a = ani.Get()) a->SetBool("ChangeSkin", true);
    if (isFinalBoss)
        if (auto* panel = MenuComplete::_menuComplete.Get()) panel->lose();
    // isDead makes TakeDamge ignore later hits, and the cleared target stops the chase. OnActivate
    // restores health, tag and isDead but not target or speed, so the next spawn must set those.
    curHealth = 0;
    entity().SetTag("Die");
    target = nullptr;
    speed = 0;
    isDead = true;
}

void Enemy::TakeDrop(const engine::Ref<engine::Entity>& drop) {
    if (engine::Entity* tpl = drop.Get())
        world().pool().Take(tpl, transform().Position(), engine::Quat::Identity());
}

void Enemy::Drop() {
    const double r = world().random().Value();
    switch (PickDrop(r, luck)) {
    case DropKind::Meat:
        TakeDrop(meat);
        break;
    case DropKind::ExpBig:
        TakeDrop(expDropBig);
        break;
    case DropKind::ExpMedium:
        TakeDrop(expDropMedium);
        break;
    case DropKind::Exp:
        TakeDrop(expDrop);
        break;
    case DropKind::None:
        break;
    }
    if (isBoss)
        if (engine::Entity* tpl = chestBoss.Get())
            world().Clone(tpl, transform().Position(), engine::Quat::Identity());
    if (!canDropChest) return;
    // The gold chest gets its own draw only after the plain one fails, so at most one of the two
    // drops.
    if (world().random().Value() < kChestChance)
        TakeDrop(chest);
    else if (world().random().Value() < kGoldChestChance && canDropChestGold)
        TakeDrop(chest_Gold);
}

void Enemy::ChangeSkin() {
    if (engine::Entity* tpl = newSkin.Get())
        world().Clone(tpl, transform().Position(), engine::Quat::Identity());
}

} // namespace game
