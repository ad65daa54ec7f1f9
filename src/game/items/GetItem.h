#pragma once
// On every stat item: stores the item in the hero's inventory when the hero touches it. A new kind
// takes the next free slot and pauses the run on the item panel; a kind already held only counts up.
// With every slot taken by other kinds nothing is stored, but the item is used up all the same.
#include <cstdint>
#include <string>

#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class InventorySystem;
class ItemUI;

class GetItem : public engine::Behaviour<GetItem> {
  public:
    /// Local scale of the icon copy in its slot.
    static constexpr float kIconScale = 100;

    engine::Ref<InventorySystem> inventory;
    engine::Ref<ItemUI> item_ui;
    /// Template of the slot icon.
    engine::Ref<engine::Entity> icon;
    int32_t id_item = 0;
    engine::Ref<engine::SpriteRenderer> spriteR;
    std::string Name;
    std::string Description;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;

  private:
    /// Whether slot `j` holds this kind (an empty slot holds none, whatever id it carries).
    bool Holds(size_t j) const;
    /// The first slot holding this kind, or -1.
    int HeldSlot() const;
    void ShowPanel();
    void Place(int from);
    void Count();
};

} // namespace game
