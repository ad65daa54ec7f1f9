// The Soul Sword volley and its swords: where they appear, the orbit and attack phases, the wait
// for a crowd, the five points and the end.
#include <cmath>

#include "OrbitFixture.h"
#include "content/progression/SkillTable.h"
#include "game/skills/orbit/SkillCircle.h"

using namespace orbit_test;

namespace {

class GhostSwords : public OrbitFixture {
  protected:
    void Learn(int swords) {
        MakeOrbitCaster([=](SkillManager& s) {
            s.isSkill_SoulSword = true;
            s.countSword = swords;
            s.timeSkill_GhostSword = 0;
            s.startTime_GhostSword = 50;
            s.damage_GhostSword = 8;
        });
        war->baseDamage = 2;
    }
    /// `n` still enemies on a ring of 6 around (cx, cy).
    std::vector<game::Enemy*> Crowd(int n, Vec2 centre = {}) {
        std::vector<game::Enemy*> out;
        for (int i = 0; i < n; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
            out.push_back(MakeEnemy({{centre.x + 6 * std::cos(a), centre.y + 6 * std::sin(a)}}));
        }
        return out;
    }
    /// Volleys of `swords` every `restart` s for `casting` s, among a crowd that lets them fly, at
    /// the 60 frames a second a window runs.
    void ExpectNoneLeftCircling(int swords, float restart, float casting) {
        Learn(swords);
        sk->startTime_GhostSword = restart;
        for (game::Enemy* e : Crowd(8))
            e->maxHealth = e->curHealth = 1e9f;
        auto play = [&](float seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
                world.Tick(1.0f / 60);
        };
        play(casting);
        sk->isSkill_SoulSword = false;
        play(12);
        int circling = 0;
        for (auto* s : Live<game::SkillCircle>())
            circling += s->canmove ? 1 : 0;
        EXPECT_EQ(circling, 0);
        EXPECT_TRUE(sk->slot_swords.empty());
    }
};

// One sword every 0.1 s on a circle of 1.5 around the hero, under the hero's holder, each with the
// table's damage plus the hero's; they circle, then leave to attack, and the volley ends clean.
TEST_F(GhostSwords, VolleyMakesSwordsThatCircleThenAttack) {
    Learn(3);
    Crowd(2);
    Tick(8); // the hero's search finds a target, the first sword appears
    auto swords = Live<game::SkillCircle>();
    ASSERT_GE(swords.size(), 1u);
    const Vec3 p = swords[0]->transform().Position();
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.5f, 0.05f);
    EXPECT_EQ(swords[0]->transform().Parent(), &sk->slot_sword->transform);
    EXPECT_FLOAT_EQ(swords[0]->damage, 10);
    EXPECT_GT(sk->timeSkill_GhostSword, 49);
    Run(0.3f);
    swords = Live<game::SkillCircle>();
    ASSERT_EQ(swords.size(), 3u);
    for (auto* s : swords)
        EXPECT_TRUE(s->canmove || s->canattack);
    Run(1.6f);
    for (auto* s : Live<game::SkillCircle>()) {
        EXPECT_FALSE(s->canmove);
        EXPECT_TRUE(s->canattack);
        EXPECT_NEAR(std::hypot(s->transform().Position().x, s->transform().Position().y), 1.5f, 0.05f)
            << "two enemies are no crowd: the sword waits by the hero";
    }
    EXPECT_TRUE(sk->slot_swords.empty());
    EXPECT_FALSE(sk->activeSkill_GhostSword);
}

// A restart shorter than a volley makes volleys overlap; each still sends all of its own swords off
// to attack, so none is left circling the hero once the casting stops.
TEST_F(GhostSwords, OverlappingVolleysAtTheShippedRestartLeaveNoSwordCircling) {
    const float shipped = content::SkillTableDef{}.startTime_GhostSword;
    ExpectNoneLeftCircling(13, shipped, 4 * shipped + 1); // 13: the count at level 10
}

TEST_F(GhostSwords, OverlappingShortVolleysLeaveNoSwordCircling) {
    ExpectNoneLeftCircling(3, 0.3f, 3);
}

// In the orbit phase a sword turns around the hero at 150 degrees a second and cannot hit.
TEST_F(GhostSwords, OrbitTurnsAroundTheHero) {
    Learn(1);
    Entity* go = world.Clone(orbit.GhostSword.Get(), {1.5f, 0, 0}, Quat::Identity());
    auto* s = go->Get<game::SkillCircle>();
    s->circle = hero;
    s->canmove = true;
    Tick();
    const float before = std::atan2(go->transform.Position().y, go->transform.Position().x) * kRad2Deg;
    Run(0.4f);
    const float after = std::atan2(go->transform.Position().y, go->transform.Position().x) * kRad2Deg;
    EXPECT_NEAR(after - before, 60, 1.5f);
    EXPECT_FALSE(s->col->Enabled());
}

// Five enemies on the map hold a sword in place; the sixth starts it through five drawn points,
// hitting what it meets, and it is gone after the fifth.
TEST_F(GhostSwords, WaitsForMoreThanFiveEnemiesThenFliesItsFivePointsAndEnds) {
    Learn(1);
    std::vector<game::Enemy*> crowd = Crowd(5, {40, 0});
    Entity* go = world.Clone(orbit.GhostSword.Get(), {0, -3, 0}, Quat::Identity());
    auto* s = go->Get<game::SkillCircle>();
    s->damage = 9;
    s->canattack = true;
    Run(0.5f);
    EXPECT_NEAR(go->transform.Position().y, -3, 1e-4f) << "five enemies: it does not move";
    crowd.push_back(MakeEnemy({{40, 0}}));
    s->speed = 40;
    Run(1.1f); // the next refresh sees six
    EXPECT_GT(Vec3::Distance(go->transform.Position(), {0, -3, 0}), 1) << "a sixth enemy starts it";
    Run(3);
    EXPECT_TRUE(Live<game::SkillCircle>().empty()) << "destroyed at its fifth point";
    float lost = 0;
    for (auto* e : crowd)
        lost += Lost(e);
    EXPECT_GE(lost, 9);
    EXPECT_FLOAT_EQ(stats->DMG_GhostSword, lost);
}

} // namespace
