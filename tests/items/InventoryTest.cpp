// Stat items stored in the hero's inventory: a new kind pauses the run on the item panel and takes
// the next slot; a kind already held only counts up; with every slot taken it is used up unstored.
#include "RunItemsFixture.h"

#include <set>

#include "content/items/ItemTuning.h"
#include "engine/core/Time.h"
#include "engine/physics/Shape.h"
#include "engine/ui/UiText.h"
#include "game/items/GetItem.h"
#include "game/items/Inventory_Slot.h"
#include "game/items/Item_ActiveCollider.h"
#include "game/run/GameManager.h"

namespace items_test {
namespace {

std::string CountText(const game::Inventory_Slot& slot) {
    return slot.count ? slot.count->text : "<no label>";
}

TEST_F(RunItems, FirstPickupPausesOnThePanelAndFillsTheNextSlot) {
    Boot();
    game::GameManager::gm->gameSpeed = 2;
    engine::Time::SetTimeScale(2);
    engine::Ref<engine::Entity> feather = Drop("Feather");
    Advance(0.3f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0) << "the run pauses";
    EXPECT_TRUE(itemUi->IsOpen());
    ASSERT_TRUE(itemUi->t_Name);
    EXPECT_EQ(itemUi->t_Name->text, "Swift Feather");
    EXPECT_FALSE(itemUi->t_Description->text.empty());
    EXPECT_NE(itemUi->image->look, engine::kNoLook);
    EXPECT_FALSE(feather) << "the stored item is gone";
    EXPECT_TRUE(inventory->isFull[0]);
    EXPECT_EQ(inventory->iditem[0], 1);
    EXPECT_EQ(inventory->slotused, 1);
    game::Inventory_Slot* slot = inventory->slots[0].Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->stack, 1);
    OpenInventory();
    EXPECT_EQ(CountText(*slot), "X1");
    // The icon sits in the slot, inert.
    ASSERT_GT(slot->transform().ChildCount(), 1);
    auto* icon = slot->transform()
                     .GetChild(slot->transform().ChildCount() - 1)
                     ->entity()
                     .Get<game::Item_ActiveCollider>();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->taked);

    itemUi->Deactive();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2) << "back to the run's speed, not 1";
    EXPECT_FALSE(itemUi->IsOpen());
    Advance(0.5f);
    ASSERT_TRUE(icon->col);
    EXPECT_FALSE(icon->col->Enabled()) << "an icon never arms";

    Drop("Feather");
    Advance(0.3f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2) << "a held kind does not pause";
    EXPECT_EQ(slot->stack, 2);
    EXPECT_EQ(CountText(*slot), "X2");
    EXPECT_EQ(inventory->slotused, 1);
    EXPECT_FALSE(inventory->isFull[1]);
}

TEST_F(RunItems, KindsFillTheSlotsInOrder) {
    Boot();
    const char* kinds[] = {"Item_015", "Item_017", "Magnet"};
    for (const char* kind : kinds)
        PickUp(kind);
    EXPECT_EQ(inventory->slotused, 3);
    EXPECT_EQ(inventory->iditem[0], 15);
    EXPECT_EQ(inventory->iditem[1], 17);
    EXPECT_EQ(inventory->iditem[2], 19);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(inventory->slots[static_cast<size_t>(i)]->stack, 1);
}

// No room for a new kind: nothing is stored, yet the item acts once and is used up like any other.
TEST_F(RunItems, WithEverySlotTakenTheItemActsOnceAndIsUsedUp) {
    Boot();
    for (size_t i = 0; i < inventory->iditem.size(); ++i) {
        inventory->isFull[i] = true;
        inventory->iditem[i] = 1000 + static_cast<int>(i);
    }
    inventory->slotused = inventory->SlotCount();
    const std::vector<int32_t> ids = inventory->iditem;
    war->startTimeBtwShots = 1;
    engine::Ref<engine::Entity> feather = Drop("Feather");
    Advance(0.3f);
    EXPECT_FALSE(itemUi->IsOpen());
    EXPECT_FALSE(feather) << "used up, not left on the ground";
    EXPECT_NEAR(war->startTimeBtwShots, 0.8f, 1e-5);
    EXPECT_EQ(inventory->iditem, ids);
}

// A stat item raises its number once however often the hero touches it before it is gone.
TEST_F(RunItems, AStatItemActsOnceHoweverOftenItIsTouched) {
    Boot();
    const float damage = war->baseDamage;
    engine::Entity* blade = Drop("Item_015");
    world->Tick(1.0f / 60);                           // its first frame finds the inventory...
    blade->Get<game::GetItem>()->inventory = nullptr; // ...which is taken away: only the raise is left
    Advance(0.3f);
    for (int touch = 0; touch < 3; ++touch) {
        hero->transform.SetPosition(hero->transform.Position() + engine::Vec3{4, 0, 0});
        Advance(0.1f);
        hero->transform.SetPosition(blade->transform.Position());
        Advance(0.1f);
    }
    EXPECT_FLOAT_EQ(war->baseDamage, damage + 2);
}

// An empty slot holds no kind, whatever id it carries: an item with that id gets a slot of its own.
TEST_F(RunItems, AnItemWithTheEmptySlotsIdIsStoredVisibly) {
    Boot();
    ASSERT_EQ(inventory->iditem[0], 0);
    for (int pick = 1; pick <= 2; ++pick) {
        SCOPED_TRACE(pick);
        engine::Entity* item = Drop("Item_016");
        item->Get<game::GetItem>()->id_item = 0;
        Advance(0.3f);
        EXPECT_EQ(itemUi->IsOpen(), pick == 1) << "a new kind shows the panel";
        if (itemUi->IsOpen()) itemUi->Deactive();
        EXPECT_TRUE(inventory->isFull[0]);
        EXPECT_EQ(inventory->slotused, 1);
        EXPECT_EQ(inventory->slots[0]->stack, pick);
    }
    EXPECT_FALSE(inventory->isFull[1]);
}

// Item kinds are numbered from 1, one number each, so none is mistaken for an empty slot or another.
TEST(ItemIds, StatItemsHaveTheirOwnIdsFromOne) {
    std::set<int> seen;
    for (const content::ItemDef& def : content::kItems) {
        if (def.kind < content::ItemKind::Feather) continue; // instant items are never stored
        EXPECT_GT(def.id, content::kEmptySlotId) << def.name;
        EXPECT_TRUE(seen.insert(def.id).second) << def.name;
    }
    EXPECT_EQ(content::kEmptySlotId, 0);
}

TEST_F(RunItems, ClosingThePanelOnAComputerKeepsTheJoystickHidden) {
    Boot();
    Drop("Item_016");
    Advance(0.3f);
    ASSERT_TRUE(itemUi->joy);
    EXPECT_FALSE(itemUi->joy->IsSelfActive());
    itemUi->Deactive();
    EXPECT_FALSE(itemUi->joy->IsSelfActive());
}

TEST_F(RunItems, ClosingThePanelOnAPhoneShowsTheJoystickAgain) {
    Boot(0, true);
    ASSERT_TRUE(war->isMobile);
    Drop("Item_016");
    Advance(0.3f);
    EXPECT_FALSE(itemUi->joy->IsSelfActive()) << "hidden while the panel shows";
    itemUi->Deactive();
    EXPECT_TRUE(itemUi->joy->IsSelfActive());
}

} // namespace
} // namespace items_test
