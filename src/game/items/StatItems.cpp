/*
 * Holds the effect of each stat item. The base class calls Apply once per activation; Apply
 * searches from the touching entity up through its parents for the component it changes, and does
 * nothing if there is none. Numeric raises build on the current value, so pickups stack.
 */
#include "game/items/StatItems.h"

#include "game/hero/RegenSystem.h"
#include "game/hero/Warrior.h"
#include "game/hud/HealthBar.h"
#include "game/progression/LevelSystem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/combo/Skill_Combo.h"

namespace game {

namespace {
template <class C> C* On(engine::Ref<C>& slot, engine::Entity& hero) {
    // The slot is overwritten on each call, and ends up empty when no such component is found.
    slot = hero.FindInParents<C>();
    return slot.Get();
}
} // namespace

void Feather::Apply(engine::Entity& hero) {
    // The check keeps a zero or negative editor value from breaking the interval. With 1.25, an
    // interval of 1 becomes 0.8, then 0.64 after a second pickup.
    if (Warrior* w = On(war, hero); w && atkSpeed > 0) w->startTimeBtwShots /= atkSpeed;
}

void FlowerBuds::Apply(engine::Entity& hero) {
    if (LevelSystem* l = On(lv, hero)) l->expReceived *= expRecevied;
}

void Gold_Necklace::Apply(engine::Entity& hero) {
    Warrior* w = On(war, hero);
    if (!w) return;
    // Only the maximum grows here; current health is left alone.
    w->maxHealth += static_cast<float>(health);
    if (HealthBar* bar = w->healthBar.Get()) bar->SetMaxHealth(w->maxHealth);
}

void Item_005::Apply(engine::Entity& hero) {
    if (Warrior* w = On(war, hero)) w->countProjectile += 1;
}

void Item_007::Apply(engine::Entity& hero) {
    if (auto* combo = hero.FindInParents<Skill_Combo>()) combo->isComboMolotov = true;
}

void item_014::Apply(engine::Entity& hero) {
    Warrior* w = On(war, hero);
    if (!w) return;
    // The first pickup sets the damage to 50, replacing any earlier value; the second makes it
    // 100.
    if (w->canAttackPoison) {
        w->damagePoison += kPoison;
    } else {
        w->canAttackPoison = true;
        w->damagePoison = kPoison;
    }
}

void Item_015::Apply(engine::Entity& hero) {
    if (Warrior* w = On(war, hero)) w->baseDamage += damage;
}

void Item_016::Apply(engine::Entity& hero) {
    if (Warrior* w = On(war, hero)) w->CrititalRate += critrate;
}

void Item_017::Apply(engine::Entity& hero) {
    if (Warrior* w = On(war, hero)) w->armor += armor;
}

void Item_regen::Apply(engine::Entity& hero) {
    if (RegenSystem* r = On(regen, hero)) r->healthRegen += kShare;
}

void Magnet::Apply(engine::Entity& hero) {
    SkillManager* s = On(sk, hero);
    if (!s) return;
    if (!s->isMagnet) s->isMagnet = true;
    s->rangeMagnet += 1;
}

} // namespace game
