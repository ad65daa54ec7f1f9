// The per-skill damage counters and the results panel they fill: the exact line texts (prefix, value
// in thousands rounded half to even, "K DMG"), the run summary, the panel swap, the single instance.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/results/ResultLines.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/progression/LevelSystem.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/run/GameManager.h"

namespace {

using engine::Entity;
using engine::UiText;
using S = game::Stat_Skill_Manager;

// The counter is rounded to a whole number first and divided by 1000 afterwards, with trailing
// zeros dropped. So 2501.5 becomes 2502 and then "2.502", 1.5 becomes 2 and then "0.002", and
// 999.6 becomes 1000 and then "1".
TEST(ResultLine, ValueIsTheRoundedCounterInThousands) {
    const struct {
        float damage;
        const char* value;
    } cases[] = {
        {0, "0"},           // never learnt
        {2500.5f, "2.5"},   // half above an even number rounds down
        {2501.5f, "2.502"}, // half above an odd number rounds up
        {0.5f, "0"},        {1.5f, "0.002"},  {1234.4f, "1.234"}, {1000, "1"},
        {999.6f, "1"},      {48210, "48.21"}, {1500000, "1500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S::LineText("Boom:", c.damage), std::string("Boom:") + c.value + "K DMG") << c.damage;
}

TEST(ResultLine, EveryLineHasItsWordAndPaddingInPanelOrder) {
    // The padding is written as a number because a lost space would be hard to see in a literal.
    // The length is given separately as a cross-check on the row: "Boom:" is 5 characters, and
    // with 21 spaces that makes 26.
    const struct {
        S::Label S::*label;
        const char* word;
        size_t spaces;
        size_t length;
    } table[] = {
        {&S::t_boom, "Boom:", 21, 26},
        {&S::t_eball, "Electric Ball:", 11, 25},
        {&S::t_fireshield, "Fire Shield:", 8, 20},
        {&S::t_kameha, "Kameha:", 17, 24},
        {&S::t_spear, "Spear:", 19, 25},
        {&S::t_thunder, "Thunder:", 15, 23},
        {&S::t_wisp, "Wisp:", 21, 26},
        {&S::t_Bubble, "Bubble:", 17, 24},
        {&S::t_Fire, "Fire:", 21, 26},
        {&S::t_ghostSword, "Ghost Sword:", 8, 20},
        {&S::t_lighArrow, "Light Arrow:", 9, 21},
        {&S::t_Shuriken, "Shuriken:", 13, 22},
        {&S::t_Skull, "Skull:", 19, 25},
        {&S::t_Slash, "Slash:", 19, 25},
        {&S::t_Tornado, "Tornado:", 15, 23},
        {&S::t_StarRain, "Star Rain:", 12, 22},
        {&S::t_Molotov, "Molotov:", 12, 20},
    };
    const auto& lines = content::ResultLines();
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(lines.size(), std::size(table));
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& want = table[i];
        EXPECT_TRUE(lines[i].label == want.label) << "line " << i << " out of order";
        EXPECT_EQ(lines[i].prefix, std::string(want.word) + std::string(want.spaces, ' ')) << want.word;
        EXPECT_EQ(lines[i].prefix.size(), want.length) << want.word;
    }
}

TEST(ResultLine, EachOperationFeedsItsOwnCounter) {
    // Pairs an operation with the counter it should feed. The lambdas capture nothing, so they
    // convert to plain function pointers.
    struct Feed {
        void (*op)(S&, float);
        float S::*counter;
    };
    const Feed table[] = {
        {[](S& s, float d) { s.SkillFire(d); }, &S::DMG_Fire},
        {[](S& s, float d) { s.SkillBoom(d); }, &S::DMG_Boom},
        {[](S& s, float d) { s.SkillTornado(d); }, &S::DMG_Tornado},
        {[](S& s, float d) { s.SkillThunder(d); }, &S::DMG_Thunder},
        {[](S& s, float d) { s.SkillShuriken(d); }, &S::DMG_Shuriken},
        {[](S& s, float d) { s.SkillLightArrow(d); }, &S::DMG_LighArrow},
        {[](S& s, float d) { s.SkillSlash(d); }, &S::DMG_Slash},
        {[](S& s, float d) { s.SkillSkull(d); }, &S::DMG_Skull},
        {[](S& s, float d) { s.SkillFireShield(d); }, &S::DMG_Fireshield},
        {[](S& s, float d) { s.SkillStarRain(d); }, &S::DMG_StarRain},
        {[](S& s, float d) { s.SkillGhostSword(d); }, &S::DMG_GhostSword},
        {[](S& s, float d) { s.SkillElectricBall(d); }, &S::DMG_ElectricBall},
        {[](S& s, float d) { s.SkillWisp(d); }, &S::DMG_Wisp},
        {[](S& s, float d) { s.SkillKameha(d); }, &S::DMG_Kameha},
        {[](S& s, float d) { s.SkillSpear(d); }, &S::DMG_Spear},
        {[](S& s, float d) { s.SkillBubble(d); }, &S::DMG_Bubble},
        {[](S& s, float d) { s.SkillMolotov(d); }, &S::DMG_Molotov},
    };
    for (size_t i = 0; i < std::size(table); ++i) {
        // A fresh component for each operation, used without a world, so the counters start at 0
        // and nothing carries over.
        S s;
        table[i].op(s, 12.5f);
        // The second call tells adding from overwriting. 12.5 and 7.5 are exact in a float, so the
        // sum can be compared with 20 directly.
        table[i].op(s, 7.5f);
        // Checks the full set each time: the operation's own counter holds 20 and the others stay
        // at 0, so damage booked to a wrong or second skill is caught.
        for (size_t j = 0; j < std::size(table); ++j)
            EXPECT_EQ(s.*table[j].counter, i == j ? 20.0f : 0.0f) << "operation " << i << ", counter " << j;
    }
}

// The run manager's object with the counters on it, the two panels and every label.
class ResultPanel : public ::testing::Test {
  protected:
    ResultPanel() {
        world.SetService(&prefs);
        Entity* go = world.CreateObject("GameManager");
        gm = go->Add<game::GameManager>();
        stats = go->Add<S>();
        levels = world.CreateObject("Character")->Add<game::LevelSystem>();
        levels->targetExp = 12;
        stats->LevelSystem = levels;
        lose = world.CreateObject("LosePanel");
        table = world.CreateObject("ResultTable");
        // Starts hidden, so that seeing it active later proves that Result opened it.
        table->Activate(false);
        stats->loseTable = lose;
        stats->resultTable = table;
        // Fills stats->lines, which the next loop walks to hang a label on each line. In the other
        // order that loop would find nothing to do.
        content::GiveResultLines(*stats);
        for (const S::Line& line : stats->lines)
            stats->*line.label = Label();
        for (auto label : {&S::t_gold, &S::t_time, &S::t_Kills, &S::t_level})
            stats->*label = Label();
        // The first frame runs after the wiring, so the components start with their references in
        // place.
        world.Tick(0.02f);
    }
    ~ResultPanel() override { world.DestroyAllObjects(); }

    UiText* Label() { return world.CreateObject("Label", table)->Add<UiText>(); }
    static std::string Text(const S::Label& label) { return label ? label->text : "<none>"; }

    // Declared before the world, which is given its address, and so destroyed after it.
    engine::Preferences prefs;
    engine::World world;
    game::GameManager* gm = nullptr;
    S* stats = nullptr;
    game::LevelSystem* levels = nullptr;
    Entity* lose = nullptr;
    Entity* table = nullptr;
};

TEST_F(ResultPanel, ShowsInPlaceOfTheDefeatPanel) {
    EXPECT_EQ(S::stats.Get(), stats);
    stats->Result();
    EXPECT_FALSE(lose->IsSelfActive());
    EXPECT_TRUE(table->IsSelfActive());
}

TEST_F(ResultPanel, EveryLineShowsItsOwnCounter) {
    const auto& lines = stats->lines;
    // A different value for each line, 1000 for the first, 2000 for the second and so on, so two
    // swapped lines cannot both look right.
    for (size_t i = 0; i < lines.size(); ++i)
        stats->*lines[i].counter = 1000.0f * static_cast<float>(i + 1);
    stats->Result();
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(Text(stats->*lines[i].label),
                  std::string(lines[i].prefix) + std::to_string(i + 1) + "K DMG");
}

TEST_F(ResultPanel, SkillsNeverLearntShowZero) {
    stats->SkillThunder(3456);
    stats->Result();
    EXPECT_EQ(Text(stats->t_thunder), "Thunder:" + std::string(15, ' ') + "3.456K DMG");
    EXPECT_EQ(Text(stats->t_boom), "Boom:" + std::string(21, ' ') + "0K DMG");
    EXPECT_EQ(Text(stats->t_Molotov), "Molotov:" + std::string(12, ' ') + "0K DMG");
}

TEST_F(ResultPanel, SummaryShowsTimeGoldOfThisRunKillsAndLevel) {
    // The stored gold is what the player had before, and the run's counter includes it: 1180 -
    // 1000 leaves 180 collected.
    prefs.SetInt("Gold", 1000);
    gm->gold = 1180;
    // Set by hand with no tick before Result, since a frame would work the minutes and seconds out
    // again from the clock. The 5 is shown without a leading zero.
    gm->minutes = 7;
    gm->seconds = 5;
    gm->enemyDie = 312;
    levels->level = 14;
    stats->Result();
    EXPECT_EQ(Text(stats->t_gold), "Gold Collected: 180");
    EXPECT_EQ(Text(stats->t_time), "Survival time: 7:5");
    EXPECT_EQ(Text(stats->t_Kills), "Kills: 312");
    EXPECT_EQ(Text(stats->t_level), "Level: 14");
}

TEST_F(ResultPanel, TheClockOfTheRunGivesTheSurvivalTime) {
    gm->time = 61 * 60 + 59.5f; // 61:59, past an hour without hours
    // A frame of zero length lets the run manager turn its time into minutes and seconds without
    // moving the clock: 3719.5 s is 61 * 60 + 59, with the half second dropped.
    world.Tick(0.0f);
    stats->Result();
    EXPECT_EQ(Text(stats->t_time), "Survival time: 61:59");
}

TEST_F(ResultPanel, MissingPartsLeaveTheirLinesAlone) {
    // A marker text that Result would not write itself, so finding it afterwards proves that the
    // line was skipped.
    stats->t_level->text = "Level: ?";
    stats->LevelSystem = {};
    // The missing label belongs to the first line, so the loop over the lines has to get past it.
    stats->t_boom = {};
    stats->loseTable = {};
    stats->Result();
    EXPECT_TRUE(table->IsSelfActive());
    EXPECT_EQ(Text(stats->t_level), "Level: ?");
    // The kills line is still filled, so one missing part does not cut the rest of the summary
    // short.
    EXPECT_EQ(Text(stats->t_Kills), "Kills: 0");
}

TEST_F(ResultPanel, ASecondInstanceRemovesItselfAndANewRunRegistersAgain) {
    Entity* other = world.CreateObject("Other");
    other->Add<S>();
    // The extra object is gone after this frame, and the first instance must still be the
    // registered one.
    world.Tick(0.02f);
    EXPECT_EQ(S::stats.Get(), stats);
    EXPECT_EQ(world.Find("Other"), nullptr);

    world.Destroy(&stats->entity());
    // Destruction is looked at after a frame. From here on stats and gm point to components of a
    // destroyed object and must not be used.
    world.Tick(0.02f);
    EXPECT_EQ(S::stats.Get(), nullptr);
    S* next = world.CreateObject("NextRun")->Add<S>();
    // No tick in between: the new component registers as soon as it is added, and its counters
    // start from 0, not from the last run's totals.
    EXPECT_EQ(S::stats.Get(), next);
    EXPECT_EQ(next->DMG_Boom, 0.0f);
}

} // namespace
