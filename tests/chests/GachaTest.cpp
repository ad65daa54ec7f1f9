// The card wheel: cards laid out one per 0.1 s on a circle of 8 around the wheel, then circling the
// origin upright, and a second later n / 2 - 1 random cards picked into the hidden slot list.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "game/chests/CardGacha.h"
#include "game/chests/Gacha.h"

namespace chest_test {
namespace {

using namespace engine;

constexpr float kFrame = 0.02f;

class Wheel : public ::testing::Test {
  protected:
    // The wheel and its cards start inactive, so nothing is laid out until a test activates the
    // root. It stands off the origin, which lets the tests tell a circle around the wheel from one
    // around the origin, and the fixed seed makes the random picks repeat.
    explicit Wheel(int count = 6) {
        world.random().Seed(11);
        Entity* root = world.CreateObject("Gacha");
        root->Activate(false);
        root->transform.SetPosition({3, 1, 0});
        gacha = root->Add<game::Gacha>();
        for (int i = 0; i < count; ++i) {
            Entity* card = world.CreateObject("Card");
            card->Activate(false);
            card->Add<game::CardGacha>();
            gacha->cards.push_back(card);
        }
    }
    ~Wheel() override { world.DestroyAllObjects(); }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    Entity* Card(size_t i) { return gacha->cards[i].Get(); }
    int Shown() {
        int n = 0;
        for (auto& c : gacha->cards)
            n += c->IsSelfActive() ? 1 : 0;
        return n;
    }

    World world;
    game::Gacha* gacha = nullptr;
};

TEST_F(Wheel, CardsComeOutOneEveryTenthOfASecondOnACircleOfEight) {
    gacha->entity().Activate(true);
    Tick();
    EXPECT_EQ(Shown(), 1);
    Tick(7); // past 0.1 s
    EXPECT_EQ(Shown(), 2);
    EXPECT_FALSE(gacha->isgacha) << "cleared after the first wait";
    // 33 frames make 0.66 s, past the 0.5 s at which the sixth card is due. Places are measured
    // from the wheel here, which holds only until the cards are let go to circle the origin.
    Tick(25);
    ASSERT_EQ(Shown(), 6);
    for (size_t i = 0; i < 6; ++i) {
        // Card 1 stands at 60 degrees: x = 3 + 8 * 0.5 = 7 and y = 1 + 8 * 0.866 = 7.93.
        const float a = 2 * 3.14159265f * static_cast<float>(i) / 6;
        EXPECT_NEAR(Card(i)->transform.Position().x, 3 + 8 * std::cos(a), 1e-3) << i;
        EXPECT_NEAR(Card(i)->transform.Position().y, 1 + 8 * std::sin(a), 1e-3) << i;
    }
}

TEST_F(Wheel, LetGoTheCardsCircleTheOriginUprightAndASecondLaterTheSlotIsPicked) {
    gacha->entity().Activate(true);
    Tick(45); // every card out, the last wait over
    auto* spin = Card(0)->Get<game::CardGacha>();
    ASSERT_TRUE(spin->canmove);
    EXPECT_FALSE(gacha->canmove);
    // Card 0 was laid at (11, 1), so this is about 11.05 and not the wheel's 8.
    const float r0 = Card(0)->transform.Position().xy().Length();
    const float a0 = std::atan2(Card(0)->transform.Position().y, Card(0)->transform.Position().x);
    Tick(10);
    const Vec3 p = Card(0)->transform.Position();
    EXPECT_NEAR(p.xy().Length(), r0, 1e-3) << "around the origin, not the wheel";
    // 100 degrees a second over 10 frames is 20 degrees, or 0.349 rad. The card is still far from
    // the jump at 180 degrees, so the two angles can simply be subtracted.
    EXPECT_NEAR(std::atan2(p.y, p.x) - a0, 100 * 10 * kFrame * 3.14159265f / 180, 1e-3);
    EXPECT_NEAR(Card(0)->transform.EulerAngles().z, 100 * kFrame, 1e-2) << "turned by one frame's step only";

    Tick(50);
    EXPECT_TRUE(gacha->canmove);
    EXPECT_FALSE(gacha->canslot);
    ASSERT_EQ(gacha->slotVa.size(), 2u) << "6 / 2 - 1";
    for (auto& c : gacha->slotVa)
        EXPECT_FALSE(c->IsSelfActive()) << "slot cards stay hidden";
}

class TinyWheel : public Wheel {
  protected:
    TinyWheel() : Wheel(1) {}
};

TEST_F(TinyWheel, AWheelOfOneCardPicksNothingForTheSlot) {
    gacha->entity().Activate(true);
    // 80 frames make 1.6 s, enough for the one card's wait and the second before the pick. In
    // integers 1 / 2 - 1 is -1, so the pick has to accept a count below zero.
    Tick(80);
    EXPECT_TRUE(gacha->canmove);
    EXPECT_TRUE(gacha->slotVa.empty());
    EXPECT_TRUE(Card(0)->IsSelfActive());
}

} // namespace
} // namespace chest_test
