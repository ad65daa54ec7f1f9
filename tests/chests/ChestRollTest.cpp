// The chest on the real templates: the draw of one, three or five items by kind and luck, the
// opening on the hero's touch, the slot-machine roll (items flash uncollectable, then stay at
// their places and can be taken), the chest's own removal, walls, and the gold it pays.
#include "ChestFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxShape.h"

namespace chest_test {
namespace {

// One draw: u is held against the limit for the larger number and v against the limit for three
// items in an ordinary chest. A Have3 chest uses u alone, as its case with u 0.1 and v 0 still
// gives one item.
struct DrawCase {
    bool have1, have3;
    float luck, u, v;
    int items;
};

TEST(ChestDraw, KindAndLuckDecideHowManyItems) {
    // Luck raises both limits of an ordinary chest, 0.1 for five and 0.5 for three. At luck 0.5
    // they are 0.6 and 1.0, so u 0.6 misses five and v 0.99 still gives three. The limits
    // themselves are excluded: u 0.1 without luck is no longer five.
    const DrawCase cases[] = {
        // Ordinary chest, no luck: five below 0.1, else three below 0.5, else one.
        {false, false, 0, 0.05f, 0.9f, 5},
        {false, false, 0, 0.1f, 0.4f, 3},
        {false, false, 0, 0.5f, 0.5f, 1},
        {false, false, 0, 1.0f, 1.0f, 1},
        // Luck 0.5: five below 0.6, three for every other draw.
        {false, false, 0.5f, 0.59f, 1.0f, 5},
        {false, false, 0.5f, 0.6f, 0.99f, 3},
        {false, false, 0.5f, 1.0f, 0.999f, 3},
        // Luck 0.9 or more: five whatever the draw.
        {false, false, 0.9f, 0.999f, 1.0f, 5},
        {false, false, 2.0f, 1.0f, 1.0f, 5},
        // Have3: three only below luck + 0.1.
        {false, true, 0, 0.09f, 0, 3},
        {false, true, 0, 0.1f, 0, 1},
        {false, true, 0.5f, 0.59f, 1, 3},
        // Have1 always one, Have1 winning over Have3.
        {true, false, 5, 0, 0, 1},
        {true, true, 5, 0, 0, 1},
    };
    for (const DrawCase& c : cases)
        EXPECT_EQ(game::Chest::RollSize(c.have1, c.have3, c.luck, c.u, c.v), c.items)
            << "have1 " << c.have1 << " have3 " << c.have3 << " luck " << c.luck << " u " << c.u << " v "
            << c.v;
}

TEST(ChestDraw, ItemsLieAboveTheChestAtFixedPlaces) {
    using V = std::vector<Vec2>;
    // Sizes are compared first so that b is never read past its end. Exact comparison works
    // because whole numbers and halves have exact float values.
    const auto same = [](const V& a, const V& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
        return true;
    };
    EXPECT_TRUE(same(game::Chest::Places(1, false), V{{0, 1}}));
    EXPECT_TRUE(same(game::Chest::Places(1, true), V{{0, 2}})) << "a Have3 chest's single item sits higher";
    EXPECT_TRUE(same(game::Chest::Places(3, true), V{{0, 2}, {2, 1.5f}, {-2, 1.5f}}));
    // The order counts as well as the places: the roll test below matches the item at index i with
    // place i.
    EXPECT_TRUE(same(game::Chest::Places(5, false), V{{2, 1}, {1, 1.5f}, {0, 2}, {-1, 1.5f}, {-2, 1}}));
}

class ChestRoll : public ChestFixture {
  protected:
    /// A chest template of its own kind over `loot`.
    game::Chest* Kind(const char* name, std::array<content::LootEntry, 6> loot, bool have1 = false,
                      bool have3 = false, bool have5 = false) {
        // Registers the kind under its name, which Drop() then looks up. Loot slots that are not
        // given add nothing: two entries of 1 make a list of two.
        content::ChestKindDef def;
        def.name = name;
        def.Have1 = have1;
        def.Have3 = have3;
        def.Have5 = have5;
        def.loot = loot;
        return content::BuildChestTemplate(world, nullptr, def)->Get<game::Chest>();
    }
};

TEST_F(ChestRoll, TheTouchOpensTheChestAndTheLidStartsTheRoll) {
    Start();
    // The limit for five becomes 0.9 + 0.1 = 1, so the number of items no longer depends on the
    // random draw.
    war->luck = 0.9f; // five items
    Entity* go = Drop("chest", {0.6f, 0});
    auto* chest = go->Get<game::Chest>();
    auto* ani = go->Get<Animator>();
    Tick(2);
    EXPECT_EQ(chest->Opener(), war);
    EXPECT_EQ(ani->CurrentStateName(), "Open");
    EXPECT_TRUE(OnShow(*chest).empty()) << "nothing before the lid is up";
    // A tick is 0.02 s, so the lid has 0.8 s to come up.
    ASSERT_TRUE(TickUntilRolling(*chest, 40));
    EXPECT_EQ(OnShow(*chest).size(), 5u);
    EXPECT_EQ(chest->countItem, 5);
}

TEST_F(ChestRoll, ItemsFlashUncollectableThenStayAtTheirPlacesAndCanBeTaken) {
    Start();
    war->luck = 0.9f;
    game::Chest* tpl = Kind("two_kinds", {{{"Item_Gold", 1}, {"Item_GoldBag", 1}}});
    Entity* go = Drop("two_kinds", {0.6f, 0});
    auto* chest = go->Get<game::Chest>();
    ASSERT_EQ(tpl->itemInChest.size(), 2u);
    ASSERT_TRUE(TickUntilRolling(*chest));
    // Each flash is a new copy; a seen one is marked (addresses of destroyed copies come back).
    int flashes = 0;
    // Counts at the first place only, which stands for all five since they change together. The
    // tag keeps a copy that stays for several ticks from being counted again.
    const auto count = [&](Shape* c) {
        if (c->entity().HasTag("Seen")) return;
        c->entity().SetTag("Seen");
        ++flashes;
    };
    int frames = 0;
    while (frames++ < 100) {
        const std::vector<Shape*> shown = OnShow(*chest);
        ASSERT_EQ(shown.size(), 5u);
        // An enabled collider marks the end of the roll. The loop leaves before counting, so the
        // copy that stays is counted just after it; if it was already seen, the tag stops a second
        // count.
        if (shown[0]->Enabled()) break;
        for (Shape* c : shown)
            EXPECT_FALSE(c->Enabled()) << "an item flashing by cannot be taken";
        count(shown[0]);
        Tick();
    }
    count(OnShow(*chest)[0]);
    // Two list entries times three flashes, with the copy that stays included.
    EXPECT_EQ(flashes, 6) << "three flashes per list entry";

    const std::vector<Vec2> places = game::Chest::Places(5, false);
    const Vec3 at = go->transform.Position();
    // Kept apart from the chest's own list, because the chest goes 1.5 s after the first flash
    // while the items remain.
    std::vector<Entity*> items;
    for (size_t i = 0; i < 5; ++i) {
        Entity* item = &OnShow(*chest)[i]->entity();
        EXPECT_NEAR(item->transform.Position().x, at.x + places[i].x, 1e-4);
        EXPECT_NEAR(item->transform.Position().y, at.y + places[i].y, 1e-4);
        items.push_back(item);
    }
    Tick(2);
    // With the chest at x 0.6 the nearest item lies at (-0.4, 1.5), about 1.55 from the hero,
    // whose radius is 0.4.
    EXPECT_EQ(gm->gold, 0) << "the hero stands on none of them";
    for (Entity* item : items) {
        hero->transform.SetPosition(item->transform.Position());
        Tick(3);
    }
    // 10 is the least an item pays, so the sum holds for any mix of piles and bags.
    EXPECT_GE(gm->gold, 5 * 10) << "five gold piles or bags collected";
}

TEST_F(ChestRoll, TheChestGoesOneAndAHalfSecondsAfterTheFirstFlashWhileItsItemsStay) {
    Start();
    Entity* go = Drop("chest", {0.6f, 0});
    auto* chest = go->Get<game::Chest>();
    Ref<Entity> ref = go;
    ASSERT_TRUE(TickUntilRolling(*chest));
    const double first = Time::GameTime();
    ASSERT_TRUE(TickUntilSettled(*chest));
    // Gathered while the chest still exists, since OnShow() reads them from it.
    std::vector<Ref<Entity>> items;
    for (Shape* c : OnShow(*chest))
        items.push_back(&c->entity());
    while (ref && Time::GameTime() - first < 1.45)
        Tick();
    EXPECT_TRUE(ref) << "still there at 1.45 s";
    // Five ticks of 0.02 s lead from 1.45 s to 1.55 s, so the two checks close in on the 1.5 s
    // removal from both sides.
    Tick(5);
    EXPECT_FALSE(ref) << "gone by 1.55 s";
    for (const Ref<Entity>& item : items)
        EXPECT_TRUE(item) << "the items are separate objects";
}

TEST_F(ChestRoll, ALongListStillEndsBeforeTheChestIsGone) {
    Start();
    war->luck = 0.9f;
    // Thirty entries at three flashes each would be 90 flashes, more than the 75 ticks allowed
    // below, so a roll of one flash per tick would come too late.
    Kind("long", {{{"Item_Gold", 30}}});
    Entity* go = Drop("long", {0.6f, 0});
    auto* chest = go->Get<game::Chest>();
    Ref<Entity> ref = go;
    ASSERT_TRUE(TickUntilRolling(*chest));
    ASSERT_TRUE(TickUntilSettled(*chest, 75)) << "settled within 1.5 s";
    std::vector<Ref<Entity>> items;
    for (Shape* c : OnShow(*chest))
        items.push_back(&c->entity());
    EXPECT_EQ(items.size(), 5u);
    // Two more seconds take the chest well past its removal; the items must then still exist and
    // still be collectable.
    Tick(100);
    EXPECT_FALSE(ref);
    for (const Ref<Entity>& item : items) {
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->Get<Shape>()->Enabled());
    }
}

TEST_F(ChestRoll, AnEmptyChestGivesNothingAndStays) {
    Start();
    Kind("empty", {});
    Entity* go = Drop("empty", {0.6f, 0});
    auto* chest = go->Get<game::Chest>();
    Ref<Entity> ref = go;
    // 2.4 s, long enough for a filled chest to open, roll and be removed.
    Tick(120);
    EXPECT_TRUE(chest->itemInChest.empty()) << "no combo-able skill learnt";
    EXPECT_TRUE(OnShow(*chest).empty());
    EXPECT_FALSE(chest->IsRemoving());
    EXPECT_TRUE(ref);
}

TEST_F(ChestRoll, TheGoldChestPaysOutAndCannotBeTakenWhileFlashing) {
    // The farthest places are at most 2.5 from the chest, so the hero touches every item from its
    // first flash. Only the disabled colliders hold the gold back until the roll ends.
    Start(2.5f); // a hero wide enough to cover the chest and its item places
    int paid = 0;
    for (int i = 0; i < 8; ++i) {
        const int before = gm->gold;
        Entity* go = Drop("chest_Gold", {0, 0});
        auto* chest = go->Get<game::Chest>();
        ASSERT_TRUE(TickUntilRolling(*chest));
        while (!OnShow(*chest).front()->Enabled()) {
            EXPECT_EQ(gm->gold, before) << "nothing paid during the roll";
            Tick();
        }
        Tick(3);
        EXPECT_GE(gm->gold - before, 10) << "every gold chest pays";
        paid += gm->gold - before;
        // Two seconds let this chest go before the next one drops on the same spot.
        Tick(100);
    }
    // Whole-number division, so the eight chests together must pay at least 320. The fixture's
    // fixed random seed makes the draws repeatable.
    EXPECT_GE(paid / 8, 40) << "mostly bags";
}

TEST_F(ChestRoll, TheBossChestAlwaysGivesFive) {
    Start();
    // No luck is set, so the five has to come from the chest's kind. An ordinary chest without
    // luck gives five in about one draw of ten, so five in a row would hardly be chance.
    for (int i = 0; i < 5; ++i) {
        Entity* go = Drop("chestBoss", {0.6f, 0});
        auto* chest = go->Get<game::Chest>();
        ASSERT_TRUE(TickUntilRolling(*chest));
        EXPECT_EQ(OnShow(*chest).size(), 5u);
        Tick(120);
    }
}

TEST_F(ChestRoll, AChestInAWallJumpsToOpenGround) {
    Start();
    Entity* wall = world.CreateObject("Wall");
    wall->SetTag("Wall");
    wall->transform.SetPosition({20, 0, 0});
    auto* box = wall->Add<BoxShape>();
    box->size = {4, 4};
    box->layer = Layer("Wall");
    // The middle of the wall, which spans 18 to 22 in x and -2 to 2 in y, and far from the hero,
    // so no touch opens the chest.
    Entity* go = Drop("chest", {20, 0});
    Tick(3);
    const Vec3 p = go->transform.Position();
    // The new place has a fixed height of 10 and a whole-numbered x from -50 to 49, both ends
    // allowed. The column is random, so the test checks its range and not one value.
    EXPECT_FLOAT_EQ(p.y, 10);
    EXPECT_FLOAT_EQ(p.x, std::round(p.x));
    EXPECT_GE(p.x, -50);
    EXPECT_LE(p.x, 49);
}

} // namespace
} // namespace chest_test
