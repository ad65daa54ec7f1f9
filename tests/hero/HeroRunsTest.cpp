// Every class in the real run scene: its own basic attack flies and kills enemies.
#include "HeroRunSupport.h"
#include "content/hero/attacks/HeroAttacks.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace {

namespace names = content::attack_names;

struct ClassRun {
    int hero;
    const char* name;
    std::vector<const char*> shots; ///< the class's projectile templates
};

// GoogleTest finds this overload through the argument's type and prints the class name in messages
// instead of the struct's raw bytes.
void PrintTo(const ClassRun& c, std::ostream* os) {
    *os << c.name;
}

class HeroRuns : public ::testing::TestWithParam<ClassRun> {};

// The first number is the class id, which the test compares with the hero's IDChar. The Mage lists
// three templates, and a copy of any of them counts as its attack.
const ClassRun kRuns[] = {
    {0, "Warrior", {names::kSlash}},
    {1, "BoomMan", {names::kBomb}},
    {2, "Archer", {names::kArrow}},
    {3, "Rogue", {names::kDagger}},
    {4, "Mage", {names::kBoltRed, names::kBoltBlue, names::kBoltYellow}},
    {5, "Arbelist", {names::kSwordIce}},
    {6, "PlagueDoctor", {names::kToxicBottle}},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Classes, HeroRuns, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(HeroRuns, ItsOwnAttackKillsEnemies) {
    const ClassRun& c = GetParam();
    hero_run::HeroRun run(c.hero, c.name);
    ASSERT_TRUE(run.opened);
    engine::Entity* hero = run.world().Find("Character");
    ASSERT_NE(hero, nullptr);
    auto* w = hero->Get<game::Warrior>();
    ASSERT_EQ(w->IDChar, c.hero);
    int seen = 0;
    // Copies are counted once per second of game time, so seen sums up samples, not shots fired: a
    // projectile alive at two samples counts twice, and one that lives between samples is missed.
    for (int second = 0; second < 45; ++second) {
        run.Run(1);
        for (const char* shot : c.shots)
            seen += hero_run::LiveCopies(run.world(), shot);
    }
    EXPECT_GT(seen, 0) << "its projectiles were in the air";
    // Stops the test here if no manager exists, since the next line dereferences it.
    ASSERT_NE(game::GameManager::gm.Get(), nullptr);
    EXPECT_GT(game::GameManager::gm->enemyDie, 5) << "and they killed";
}
