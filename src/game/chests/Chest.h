#pragma once
// A chest enemies drop. The hero's touch adds the combos it may still win, raises "Open", and the
// opening clip calls DropItem: entries of the loot list flash above the chest like a slot machine
// until one, three or five stay, which then become collectable. The chest goes 1.5 s after the
// first flash; the items stay.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class Warrior;

class Chest : public engine::Behaviour<Chest> {
  public:
    /// Seconds each flash of the roll stays.
    static constexpr float kStepSeconds = 0.03f;
    /// Seconds from the first flash until the chest removes itself.
    static constexpr float kVanishSeconds = 1.5f;
    /// The roll stops flashing this long after its first step at the latest, so that a long list
    /// (many combos, repeated touches) still ends before the chest is gone.
    static constexpr float kLongestRoll = 1.2f;
    /// Flashes per loot-list entry.
    static constexpr int kStepsPerEntry = 3;

    /// The loot list: the scene fills it; combos are appended on contact.
    std::vector<engine::Ref<engine::Entity>> itemInChest;

  private:
    engine::Ref<Warrior> _warrior;
    bool itTimeDestroy = false;
    engine::Ref<engine::Animator> ani;

  public:
    /// Chest kind: always one item.
    bool Have1 = false;
    /// Chest kind: one or three items.
    bool Have3 = false;
    /// Items of the last draw (1, 3 or 5); recorded only.
    int32_t countItem = 0;
    /// Unused.
    engine::Ref<engine::Entity> Shuriken;
    /// The combo pickups; an empty one is never offered.
    engine::Ref<engine::Entity> combo_Molotov, combo_Shuriken, combo_SwordIce, combo_EletricSword,
        combo_EBall, combo_Slash, combo_Tornado, combo_Spear;
    /// Chest kind: always five items (the boss's). Offers combos like an ordinary chest.
    bool Have5 = false;

  private:
    engine::Ref<engine::Shape> col, col1, col2, col3, col4;

  public:
    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorStay(engine::Shape& other) override;
    bool CallOperation(std::string_view name) override;

    /// Starts the roll; the opening clip calls it once the lid is up.
    void DropItem();
    /// Enables the colliders of the items on show.
    void ActiveCollider();

    /// Read-only views for the HUD and tests.
    bool IsRemoving() const { return itTimeDestroy; }
    Warrior* Opener() const;
    /// The items on show, in place order (empty refs past the roll's size).
    std::vector<engine::Shape*> ItemsOnShow() const;

    /// How many items a chest of this kind gives, from two uniform draws u, v in [0, 1].
    static int RollSize(bool have1, bool have3, float luck, float u, float v);
    /// Offsets from the chest (x, y) of the places of a roll of `count` items (1, 3 or 5); a single
    /// item sits higher on a Have3 chest.
    static std::vector<engine::Vec2> Places(int count, bool have3);

  private:
    void Open(engine::Entity& hero);
    void AddCombos(engine::Entity& hero);
    engine::Routine Roll(std::vector<engine::Vec2> places);
    engine::Ref<engine::Shape>* Slot(size_t index);
    void ClearShow(bool destroyItems);
};

} // namespace game
