// Which combo pickups a touch adds to a chest's loot list: only on ordinary chests, only for
// learnt skills whose combo the hero does not own, in table order, again on every new touch.
#include <string>

#include "ChestFixture.h"

namespace chest_test {
namespace {

// The pickups are put on a chest template, the flags in sk and combo decide which of them count,
// and a touch appends those to the dropped copy's itemInChest. Combos() turns that list back into
// table indices. Start() has to run first, since it builds the templates and sets sk and combo.
class ChestCombos : public ChestFixture {
  protected:
    /// Gives the "chest" template (or `name`) a stand-in pickup in each combo field.
    game::Chest* WithComboPickups(const char* name = "chest") {
        // Changes the template, so it has to run before Drop() takes a copy.
        auto* chest = world.FindTemplate(name)->Get<game::Chest>();
        // The order here is the table order the tests expect: 3 is statikk, 5 slash, 7 spear.
        // Moving a field changes the expected indices.
        Ref<Entity>* fields[] = {&chest->combo_Molotov,      &chest->combo_Shuriken, &chest->combo_SwordIce,
                                 &chest->combo_EletricSword, &chest->combo_EBall,    &chest->combo_Slash,
                                 &chest->combo_Tornado,      &chest->combo_Spear};
        for (size_t i = 0; i < 8; ++i) {
            const std::string id = "combo_" + std::to_string(i);
            Entity* t = world.FindTemplate(id);
            if (!t) t = world.CreateTemplate(id);
            *fields[i] = t;
        }
        return chest;
    }
    void LearnAll() {
        sk->isFreeFire = sk->isSkillShuriken = sk->isSwordIce = sk->isStatikk = true;
        sk->isSkill_EBall = sk->isSkillSlash = sk->isSkillTornado = sk->isSpear = true;
    }
    /// The combo entries of a copy's list, as template indices 0-7 in list order.
    std::vector<int> Combos(const game::Chest& chest) {
        // Entries that are no combo are passed over and repeats are kept, so a list holding the
        // spear pickup twice gives {7, 7}.
        std::vector<int> out;
        for (const Ref<Entity>& e : chest.itemInChest)
            for (int i = 0; i < 8; ++i)
                if (e.Get() == world.FindTemplate("combo_" + std::to_string(i))) out.push_back(i);
        return out;
    }
    game::Chest* Touch(const char* name = "chest") {
        Entity* go = Drop(name, {0.6f, 0});
        Tick(2);
        return go->Get<game::Chest>();
    }
};

TEST_F(ChestCombos, EveryLearntSkillWithoutItsComboIsOfferedInTableOrder) {
    Start();
    WithComboPickups();
    LearnAll();
    // Taken from the template, which no touch has added to, so the copy's growth can be measured
    // against it.
    const size_t base = world.FindTemplate("chest")->Get<game::Chest>()->itemInChest.size();
    game::Chest* chest = Touch();
    EXPECT_EQ(Combos(*chest), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(chest->itemInChest.size(), base + 8) << "after the scene's own list";
}

TEST_F(ChestCombos, OwnedCombosAndUnlearntSkillsAreNotOffered) {
    Start();
    WithComboPickups();
    // Set in a different order from the table, so the expected {3, 5} shows that the order of
    // learning does not matter.
    sk->isSkillTornado = true;
    sk->isSkillSlash = true;
    sk->isStatikk = true;
    combo->isComboTornado = true;
    EXPECT_EQ(Combos(*Touch()), (std::vector<int>{3, 5})) << "statikk and slash; the tornado combo is owned";
}

TEST_F(ChestCombos, Have1AndHave3ChestsNeverHoldCombos) {
    Start();
    LearnAll();
    for (const char* name : {"chest_Gold", "one"}) {
        if (std::string(name) == "one") {
            // This kind is built on the spot, and before WithComboPickups(), which looks the
            // template up by name.
            content::ChestKindDef def;
            def.name = "one";
            def.Have1 = true;
            content::BuildChestTemplate(world, nullptr, def);
        }
        WithComboPickups(name);
        EXPECT_TRUE(Combos(*Touch(name)).empty()) << name;
    }
}

TEST_F(ChestCombos, AComboWithoutAPickupIsSkippedAndEveryNewTouchAddsAgain) {
    Start();
    game::Chest* tpl = WithComboPickups();
    // Cleared after the helper has filled it. Shuriken is learnt below, so only the missing pickup
    // can keep it out.
    tpl->combo_Shuriken = nullptr; // not built
    sk->isSkillShuriken = true;
    sk->isSpear = true;
    Entity* go = Drop("chest", {0.6f, 0});
    Tick(2);
    auto* chest = go->Get<game::Chest>();
    EXPECT_EQ(Combos(*chest), (std::vector<int>{7}));
    // The hero has to leave and the contact has to end before coming back counts as a new touch.
    // The same copy is touched both times, so its list grows.
    hero->transform.SetPosition({10, 0, 0});
    Tick(2);
    hero->transform.SetPosition({0, 0, 0});
    Tick(2);
    EXPECT_EQ(Combos(*chest), (std::vector<int>{7, 7})) << "a second touch raises the spear combo's share";
}

TEST_F(ChestCombos, TheBossChestOffersCombosToo) {
    Start();
    // The boss chest is a template of its own; pickups put on "chest" would not reach it.
    WithComboPickups("chestBoss");
    sk->isSkillSlash = true;
    EXPECT_EQ(Combos(*Touch("chestBoss")), (std::vector<int>{5}));
}

} // namespace
} // namespace chest_test
