// What touching a combo pickup does: its flag, its count bonus, the pickup gone; nothing for anyone
// but the hero; a pickup left in place grants again.
#include <cmath>
#include <cstdint>

#include "ComboFixture.h"
#include "content/chests/ChestTemplates.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "game/chests/Chest.h"
#include "game/skills/combo/ComboPickup.h"

namespace combo_test {
namespace {

using Flag = bool game::Skill_Combo::*;
using Count = int32_t SkillManager::*;

struct Row {
    const char* pickup;
    Flag flag;
    Count bonusOn; ///< null: no count changes
    int32_t bonus;
};

const Row kRows[] = {
    {"combo_Shuriken", &game::Skill_Combo::isComboShuriken, nullptr, 0},
    {"combo_SwordIce", &game::Skill_Combo::isComboSwordIce, nullptr, 0},
    {"combo_EletricSword", &game::Skill_Combo::isComboLightningSword, &SkillManager::countTargetStatikk, 10},
    {"combo_EBall", &game::Skill_Combo::isComboEBall, nullptr, 0},
    {"combo_Slash", &game::Skill_Combo::isComboSlash, &SkillManager::countSlash, 2},
    {"combo_Tornado", &game::Skill_Combo::isComboTornado, &SkillManager::countTornado, 2},
    {"combo_Spear", &game::Skill_Combo::ComboSpear, nullptr, 0},
};

constexpr Flag kFlags[] = {&game::Skill_Combo::isComboMolotov,  &game::Skill_Combo::isComboShuriken,
                           &game::Skill_Combo::isComboSwordIce, &game::Skill_Combo::isComboLightningSword,
                           &game::Skill_Combo::isComboEBall,    &game::Skill_Combo::isComboSlash,
                           &game::Skill_Combo::isComboTornado,  &game::Skill_Combo::ComboSpear};

int FlagsSet(const game::Skill_Combo& c) {
    int n = 0;
    for (Flag f : kFlags)
        n += c.*f ? 1 : 0;
    return n;
}

class ComboPickups : public ComboFixture {};

// One pickup after another on the same hero: each sets exactly its own flag, adds its bonus once,
// and is gone by the end of the frame it was touched in.
TEST_F(ComboPickups, EachSetsItsFlagAddsItsBonusOnceAndLeaves) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.countTargetStatikk = 3;
        s.countSlash = 1;
        s.countTornado = 1;
    });
    int owned = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pickup);
        const int32_t before = row.bonusOn ? sk->*row.bonusOn : 0;
        Ref<Entity> pickup = DropPickup(row.pickup);
        UntilArmed();
        EXPECT_TRUE(combo->*row.flag);
        EXPECT_EQ(FlagsSet(*combo), ++owned) << "no other flag changes";
        if (row.bonusOn) {
            EXPECT_EQ(sk->*row.bonusOn, before + row.bonus);
        }
        EXPECT_FALSE(Lying(pickup)) << "taken";
        Tick(5);
        if (row.bonusOn) {
            EXPECT_EQ(sk->*row.bonusOn, before + row.bonus) << "granted once";
        }
    }
}

// A shadow clone ("FakePlayer") or an enemy walking over a pickup takes nothing; the hero still can.
TEST_F(ComboPickups, OnlyTheHeroTakesThem) {
    MakeCaster();
    hero->transform.SetPosition({20, 0, 0});
    Entity* clone = world.CreateObject("Clone");
    clone->SetTag("FakePlayer");
    auto* body = clone->Add<Body>();
    body->gravityScale = 0;
    auto* shape = clone->Add<CircleShape>();
    shape->radius = 0.4f;
    shape->layer = phys.Layers().IndexOf("Hero");
    auto* cloneFlags = clone->Add<game::Skill_Combo>();
    Ref<Entity> pickup = DropPickup("combo_Slash");
    UntilArmed();
    EXPECT_FALSE(cloneFlags->isComboSlash);
    EXPECT_FALSE(combo->isComboSlash);
    EXPECT_TRUE(Lying(pickup)) << "still waiting for the hero";

    hero->transform.SetPosition({0, 0, 0});
    Tick(3);
    EXPECT_TRUE(combo->isComboSlash);
    EXPECT_FALSE(Lying(pickup));
}

// The combo component alone does not remove its object: every new touch adds the bonus again while
// the flag simply stays set.
TEST_F(ComboPickups, APickupLeftInPlaceGrantsAgainOnEveryTouch) {
    MakeCaster([](Warrior& w) { w.Get<SkillManager>()->countSlash = 1; });
    Entity* bare = world.CreateObject("BareSlashCombo");
    bare->Add<Body>()->gravityScale = 0;
    auto* circle = bare->Add<CircleShape>();
    circle->isSensor = true;
    circle->radius = 0.5f;
    circle->layer = phys.Layers().IndexOf("Pickup");
    bare->Add<game::Item_Slash_Combo>();
    for (int touch = 1; touch <= 3; ++touch) {
        hero->transform.SetPosition({0, 0, 0});
        Tick(3);
        EXPECT_EQ(sk->countSlash, 1 + 2 * touch) << "touch " << touch;
        hero->transform.SetPosition({10, 0, 0});
        Tick(3);
    }
    EXPECT_TRUE(combo->isComboSlash);
    EXPECT_EQ(sk->countSlash, 7) << "no bonus while the hero stays away";
}

// Every chest kind's combo fields point at the real pickups, in the table's order.
TEST_F(ComboPickups, ChestsCarryTheEightPickups) {
    content::BuildChestTemplates(world, nullptr);
    for (const char* name : {"chest", "chest_Gold", "chestBoss"}) {
        SCOPED_TRACE(name);
        Entity* t = world.FindTemplate(name);
        ASSERT_NE(t, nullptr);
        const auto* chest = t->Get<game::Chest>();
        const Ref<Entity>* fields[] = {
            &chest->combo_Molotov, &chest->combo_Shuriken, &chest->combo_SwordIce, &chest->combo_EletricSword,
            &chest->combo_EBall,   &chest->combo_Slash,    &chest->combo_Tornado,  &chest->combo_Spear};
        for (size_t i = 0; i < content::kComboPickups.size(); ++i)
            EXPECT_EQ(fields[i]->Get(), world.FindTemplate(content::kComboPickups[i].name)) << i;
    }
}

// The whole way: a chest touched by a hero who knows Slash rolls the Slash combo, and walking onto
// one of the items it leaves grants it.
TEST_F(ComboPickups, AChestRollsTheComboAndTheHeroWalksOntoIt) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillSlash = true;
        s.countSlash = 1;
    });
    content::BuildChestTemplates(world, nullptr);
    world.FindTemplate("chest")->Get<game::Chest>()->itemInChest.clear(); // combos only
    Entity* go = world.Clone(world.FindTemplate("chest"), {0.7f, 0, 0}, Quat::Identity());
    auto* chest = go->Get<game::Chest>();
    Entity* item = nullptr;
    for (int i = 0; i < 200 && !item; ++i) {
        Tick();
        engine::Shape* first = chest->ItemsOnShow()[0];
        if (first && first->Enabled()) item = &first->entity();
    }
    ASSERT_NE(item, nullptr) << "the roll ended with the combo on show";
    ASSERT_EQ(chest->itemInChest.size(), 1u);
    EXPECT_EQ(chest->itemInChest[0].Get(), world.FindTemplate("combo_Slash"));
    EXPECT_FALSE(combo->isComboSlash) << "not before the hero touches it";

    Ref<Entity> taken = item;
    hero->transform.SetPosition(item->transform.Position());
    Tick(2);
    EXPECT_TRUE(combo->isComboSlash);
    EXPECT_EQ(sk->countSlash, 3);
    EXPECT_FALSE(Lying(taken));
}

// A pickup left inside a wall jumps back onto open ground, to a whole x in [-50, 49] at y = 10.
TEST_F(ComboPickups, OneInAWallJumpsBackToOpenGround) {
    MakeCaster();
    hero->transform.SetPosition({-30, -30, 0});
    Entity* wall = world.CreateObject("Wall");
    wall->SetTag("Wall");
    wall->transform.SetPosition({5, 5, 0});
    auto* box = wall->Add<engine::BoxShape>();
    box->size = {3, 3};
    box->layer = phys.Layers().IndexOf("Wall");
    Entity* pickup = DropPickup("combo_Spear", {5, 5});
    UntilArmed();
    const Vec3 p = pickup->transform.Position();
    EXPECT_FLOAT_EQ(p.y, 10);
    EXPECT_FLOAT_EQ(p.x, std::round(p.x));
    EXPECT_GE(p.x, -50);
    EXPECT_LE(p.x, 49);
}

} // namespace
} // namespace combo_test
