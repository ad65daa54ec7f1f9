// The healing food "meat": a fifth of maximum health whatever the hero's health, a green "+N"
// half a unit over the hero, back to the pool at once; pulled in by the magnet like gold.
#include "ChestFixture.h"
#include "engine/render/TextMesh.h"
#include "game/items/RegenItem.h"

namespace chest_test {
namespace {

struct HealCase {
    float maxHealth, curHealth;
    float healed;
    const char* label;
};

class Food : public ChestFixture {};

TEST_F(Food, HealsAFifthOfMaximumHealthEvenAtFull) {
    Start();
    const HealCase cases[] = {{100, 100, 20, "+20"}, {100, 35, 20, "+20"}, {123, 50, 24.6f, "+24.6"}};
    for (const HealCase& c : cases) {
        war->maxHealth = c.maxHealth;
        war->curHealth = c.curHealth;
        Entity* meat = Drop("meat", {0, 0});
        Tick(2);
        EXPECT_FALSE(meat->IsSelfActive()) << "back to the pool";
        Entity* label = world.Find("FloatingText_Gold (copy)");
        ASSERT_NE(label, nullptr);
        auto* mesh = label->Get<TextMesh>();
        EXPECT_EQ(mesh->text, c.label);
        EXPECT_FLOAT_EQ(mesh->color.g, 1);
        EXPECT_FLOAT_EQ(mesh->color.r, 0);
        EXPECT_NEAR(label->transform.Position().y, hero->transform.Position().y + 0.5f, 1e-4);
        // Health may pass the maximum until the hero's own step trims it; no heal is lost before.
        EXPECT_GE(war->curHealth, std::min(c.curHealth + c.healed, c.maxHealth) - 1e-3f);
        Tick(60);
    }
}

TEST_F(Food, TheMagnetPullsItAtFortyUnitsASecond) {
    prefs.SetInt("PW_Godhand", 8);
    Start();
    war->curHealth = 10;
    Entity* meat = Drop("meat", {6, 0});
    Tick(2);
    const float before = (meat->transform.Position() - hero->transform.Position()).xy().Length();
    Tick(3);
    const float after = (meat->transform.Position() - hero->transform.Position()).xy().Length();
    EXPECT_NEAR(before - after, game::RegenItem::kPullSpeed * 3 * kFrame, 1e-3);
    Tick(10);
    EXPECT_FALSE(meat->IsSelfActive());
    EXPECT_GT(war->curHealth, 10);
}

TEST_F(Food, NothingButTheHeroEatsIt) {
    Start();
    war->curHealth = 50;
    Entity* other = world.CreateObject("Pet");
    other->transform.SetPosition({8, 0, 0});
    other->Add<Body>()->gravityScale = 0;
    auto* c = other->Add<CircleShape>();
    c->radius = 0.5f;
    c->layer = Layer("HeroSensor");
    Entity* meat = Drop("meat", {8, 0});
    Tick(5);
    EXPECT_TRUE(meat->IsSelfActive());
    EXPECT_FLOAT_EQ(war->curHealth, 50);
}

} // namespace
} // namespace chest_test
