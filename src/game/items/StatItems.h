#pragma once
// The stat items. Each raises one number of the touching hero; the values marked "editor" come from
// the item's template.
#include <cstdint>

#include "game/items/StatItem.h"

namespace game {

class Warrior;
class LevelSystem;
class RegenSystem;
class SkillManager;

/// Faster basic attacks: the attack interval is divided by `atkSpeed`.
class Feather : public StatItem<Feather> {
  public:
    static constexpr bool kPlaysSound = true;
    engine::Ref<Warrior> war;
    float atkSpeed = 1.25f; ///< editor
    void Apply(engine::Entity& hero);
};

/// More experience per gem: `expReceived` *= `expRecevied`.
class FlowerBuds : public StatItem<FlowerBuds> {
  public:
    static constexpr bool kPlaysSound = true;
    engine::Ref<LevelSystem> lv;
    float expRecevied = 1.1f; ///< editor
    void Apply(engine::Entity& hero);
};

/// More maximum health; the health bar follows.
class Gold_Necklace : public StatItem<Gold_Necklace> {
  public:
    static constexpr bool kPlaysSound = true;
    engine::Ref<Warrior> war;
    int32_t health = 20; ///< editor
    void Apply(engine::Entity& hero);
};

/// One more projectile per volley.
class Item_005 : public StatItem<Item_005> {
  public:
    static constexpr bool kPlaysSound = true;
    engine::Ref<Warrior> war;
    void Apply(engine::Entity& hero);
};

/// The molotov combo.
class Item_007 : public StatItem<Item_007> {
  public:
    static constexpr bool kPlaysSound = false;
    void Apply(engine::Entity& hero);
};

/// Poisoned basic attacks, 50 poison damage more per pickup.
class item_014 : public StatItem<item_014> {
  public:
    static constexpr bool kPlaysSound = false;
    static constexpr float kPoison = 50;
    engine::Ref<Warrior> war;
    void Apply(engine::Entity& hero);
};

/// More base damage.
class Item_015 : public StatItem<Item_015> {
  public:
    static constexpr bool kPlaysSound = false;
    engine::Ref<Warrior> war;
    float damage = 2; ///< editor
    void Apply(engine::Entity& hero);
};

/// More critical rate.
class Item_016 : public StatItem<Item_016> {
  public:
    static constexpr bool kPlaysSound = false;
    engine::Ref<Warrior> war;
    float critrate = 0.05f; ///< editor
    void Apply(engine::Entity& hero);
};

/// More armor.
class Item_017 : public StatItem<Item_017> {
  public:
    static constexpr bool kPlaysSound = false;
    engine::Ref<Warrior> war;
    int32_t armor = 1; ///< editor
    void Apply(engine::Entity& hero);
};

/// Regeneration: one more hundredth of maximum health per tick.
class Item_regen : public StatItem<Item_regen> {
  public:
    static constexpr bool kPlaysSound = true;
    static constexpr float kShare = 0.01f;
    engine::Ref<RegenSystem> regen;
    void Apply(engine::Entity& hero);
};

/// The magnet zone: switched on, and one unit wider per pickup.
class Magnet : public StatItem<Magnet> {
  public:
    static constexpr bool kPlaysSound = true;
    engine::Ref<SkillManager> sk;
    void Apply(engine::Entity& hero);
};

} // namespace game
