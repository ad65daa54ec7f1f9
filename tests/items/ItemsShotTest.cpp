// Items on the floor around the hero with the inventory panel open and a few kinds stored.
// HB_WRITE_SHOTS=1 keeps the picture as docs/shots/items_inventory.png.
#include "RunItemsFixture.h"

#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"

namespace items_test {
namespace {

TEST_F(RunItems, Shot) {
    Boot();
    for (const char* kind : {"Feather", "Item_015", "Item_015", "Magnet", "Gold_Necklace", "item_014"}) {
        PickUp(kind);
    }
    const char* floor[] = {"Item_DestroyAll", "Item_Freeze", "Item_exp_all", "Item_Revival",
                           "Feather",         "Item_016",    "Item_017",     "Item_regen"};
    for (int i = 0; i < 8; ++i) {
        const float x = -3.5f + static_cast<float>(i % 4) * 1.6f, y = i < 4 ? 1.6f : -1.6f;
        Drop(floor[i], {x, y, 0});
    }
    Advance(0.1f);
    OpenInventory();
    if (engine::Entity* cam = world->Find("Main Camera"))
        if (auto* follow = cam->Get<engine::CameraFollow>()) follow->orthographicSize = 4.5f;
    ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
    EXPECT_GT(platform->render().Stats().spritesDrawn, 8u);
    test_support::SaveShot(*platform, "items_inventory.png");
    // The item panel of a new kind over the run.
    Drop("Item_005");
    Advance(0.3f);
    ASSERT_TRUE(itemUi->IsOpen());
    ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
    test_support::SaveShot(*platform, "items_panel.png");
}

} // namespace
} // namespace items_test
