// Every card operation: what each pick of each skill card writes into the skill table (checked
// against the whole table, so a step on the wrong field shows), the picks past level 10, the stat
// cards, the magnet's special case and the card texts.
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "ProgressionFixture.h"

namespace progression_test {
namespace {

using Snapshot = std::map<std::string, double>;

// Every number the skill cards may touch, by name: the skill table's, and the ghost companion's.
// clang-format off
#define SK_FLOATS(X)                                                                                               \
    X(damageThunder) X(timeSkillThunder) X(startTimeSkillThunder) X(damageTornado) X(slowSpeedTornado)             \
    X(timeSlowTornado) X(timeSkillTornado) X(startTimeSkillTornado) X(damageFire) X(timeSkillFire) X(startTimeFire) \
    X(damageKameha) X(timeSkillKameha) X(startTimeKameha) X(damageLightArrow) X(timeSkillLightArrow)               \
    X(startTimeLightArrow) X(damageShuriken) X(timeSkillShuriken) X(startTimeShuriken) X(damageFireShield)         \
    X(timeFireShield) X(startTimeFireShield) X(cdFireShield) X(rangeMagnet) X(damageSkull) X(damageQueen)          \
    X(damage_GhostSword) X(timeSkill_GhostSword) X(startTime_GhostSword) X(damage_EBall) X(timeSkill_EBall)        \
    X(startTime_EBall) X(cd_EBall) X(speedEball) X(damage_Boom) X(timeBoom) X(startTimeBoom) X(timeBOOM)           \
    X(timeWater) X(startTimeWater) X(cd_Wisp) X(cdStart_Wisp) X(damage_Wisp) X(DamageFireSlash) X(cd_FireSlash)    \
    X(cdStart_FireSlash) X(DamageSlash) X(cd_Slash) X(cd_StartSlash) X(DamageGiao) X(cd_Giao) X(cd_Start_Giao)     \
    X(DamageRain) X(cd_Rain) X(cd_Start_Rain) X(cd_Ice) X(cd_Start_Ice) X(TimeSlowIce) X(SpeedSlowIce)             \
    X(DamageCircle) X(cd_Circle) X(cd_Start_Circle) X(bubble_atk_speed) X(DamageClone) X(cd_Clone)                 \
    X(cd_Start_Clone) X(cone_timelive) X(DamageFreefire) X(cd_Freefire) X(cd_Start_Freefire) X(damage_SwordIce)    \
    X(cd_SwordIce) X(cd_Start_SwordIce) X(timeDestroy_SwordIce) X(timeSlow_SwordIce) X(damage_singed) X(cd_Singed) \
    X(cd_Start_Singed) X(damage_Statikk) X(cd_Statikk) X(cd_Start_Statikk)
// Both lists go through the same macro in Take, so the split is by type alone. A number missing
// from them is not compared after a pick, and a step that names it fails as an unknown field. A
// new field that a card writes must therefore be added here too.
#define SK_INTS(X)                                                                                                 \
    X(countThunder) X(tmp_countThunder) X(countTornado) X(countFire) X(countKameha) X(ArrowCount) X(countShuirken) \
    X(countSword) X(countEBall) X(countBoom) X(BoomScale) X(countWisp) X(countFireSlash) X(countSlash)             \
    X(count_Giao) X(count_Rain) X(rangeRain) X(count_Ice) X(count_Ice_Thunder) X(rangeIce) X(count_Circle)         \
    X(count_Clone) X(count_Freefire) X(time_FreeFire) X(count_singed) X(poisonLimit) X(poisonStack)                \
    X(countTargetStatikk)
// clang-format on

struct Step {
    // A key of the snapshot: the member's own name for the skill table, or a name with the "pet."
    // prefix for the companion's three values.
    std::string field;
    char op;
    // The operand of op. For '=' it is the new value itself and the old one is ignored.
    double amount;
};

// "countThunder +1, damageThunder *1.5" -> steps; ops + - * / and = (set).
std::vector<Step> Parse(const std::string& text) {
    // Splits at the commas, then reads two words from each part, which also skips the blank after
    // a comma. "countThunder +1, damageThunder *1.5" gives {countThunder, +, 1} and
    // {damageThunder, *, 1.5}. An empty text gives no steps, which stands for a pick that changes
    // no number.
    std::vector<Step> out;
    std::stringstream all(text);
    std::string part;
    while (std::getline(all, part, ',')) {
        std::stringstream one(part);
        Step s;
        std::string value;
        one >> s.field >> value;
        if (s.field.empty()) continue;
        // The operator must touch its number, as in "+1". Written as "+ 1", the word would be just
        // "+", and stod would throw on the empty rest.
        s.op = value[0];
        s.amount = std::stod(value.substr(1));
        out.push_back(s);
    }
    return out;
}

// Works in double while the game keeps many of these values as float, so results are compared with
// a tolerance. Any operator outside the four arithmetic ones counts as a set: Apply(10, *1.5) is
// 15, and Apply(10, =3) is 3.
double Apply(double before, const Step& s) {
    switch (s.op) {
    case '+':
        return before + s.amount;
    case '-':
        return before - s.amount;
    case '*':
        return before * s.amount;
    case '/':
        return before / s.amount;
    default:
        return s.amount;
    }
}

// The script of one card. The id is what the test picks, and flag is the name FlagOf turns into
// the member that marks the skill as learnt. An empty step or repeat is a claim of its own: that
// pick must leave the whole snapshot as it was.
struct CardRow {
    const char* id;
    const char* flag;
    /// Picks 1 to 10: what learning adds beyond the flag, then the steps of levels 2 to 10.
    std::vector<std::string> steps;
    /// What every pick past level 10 does.
    std::string repeat;
};

// Steps that recur within one row are named once. The skull's step also speeds up the companion,
// by dividing its time between shots.
const std::string kSkullStep = "damageSkull *1.3, pet.startTimeBtwShots /1.05";
const std::string kSoulStep = "damage_GhostSword *1.3, countSword +1";
const std::string kArrowStep = "ArrowCount +3, damageLightArrow *1.2";

// Steps are relative to the state just before the pick, so they build on each other. Thunder's ten
// picks add 1 + 1 + 2 + 2 + 3 = 9 to the count and multiply the damage by 1.5 four times, about
// 5.06 times the start. The order of the rows carries no meaning for the numbers, as each pick is
// measured against a fresh snapshot, but each row needs its flag off when its turn comes.
const std::vector<CardRow> kRows{
    {"Thunder",
     "isSkillThunder",
     {"", "countThunder +1", "damageThunder *1.5", "countThunder +1", "damageThunder *1.5", "countThunder +2",
      "damageThunder *1.5", "countThunder +2", "damageThunder *1.5", "countThunder +3"},
     "damageThunder *1.5"},
    {"Tornado",
     "isSkillTornado",
     {"", "damageTornado *1.3", "countTornado +1", "slowSpeedTornado +0.5, timeSlowTornado +0.5",
      "damageTornado *1.3", "countTornado +1", "slowSpeedTornado +0.5, timeSlowTornado +0.5",
      "damageTornado *1.3", "countTornado +2", "slowSpeedTornado +1, timeSlowTornado +1"},
     "damageTornado *1.3"},
    {"Fire",
     "isSkillFire",
     {"", "damageFire *1.5", "countFire +1", "damageFire *1.5", "countFire +1", "damageFire *1.5",
      "countFire +2", "damageFire *1.5", "damageFire *1.5", "countFire +2"},
     "damageFire *1.5"},
    {"Kameha",
     "isSkillKameha",
     {"", "damageKameha *1.5", "countKameha +1", "damageKameha *1.5", "countKameha +1", "damageKameha *1.5",
      "countKameha +1", "damageKameha *1.5", "countKameha +1", "countKameha +1, damageKameha *1.5"},
     "damageKameha *1.5"},
    {"Shuriken",
     "isSkillShuriken",
     {"", "countShuirken +1", "damageShuriken *1.4", "countShuirken +1", "damageShuriken *1.4",
      "countShuirken +1", "damageShuriken *1.4", "countShuirken +1", "damageShuriken *1.4",
      "countShuirken +1"},
     "damageShuriken *1.4"},
    {"FireShield",
     "isSkillFireShield",
     {"", "damageFireShield *1.2", "startTimeFireShield +3", "damageFireShield *1.2", "damageFireShield *1.2",
      "startTimeFireShield +3", "damageFireShield *1.2", "damageFireShield *1.2", "startTimeFireShield +3",
      "startTimeFireShield +3.3333333e13"},
     "damageFireShield *1.2"},
    {"Boom",
     "isSkillBoom",
     {"", "damage_Boom *1.5", "countBoom +1", "damage_Boom *1.5", "timeBOOM -0.5, BoomScale +1",
      "damage_Boom *1.5", "countBoom +2", "timeBOOM -0.5, BoomScale +1", "damage_Boom *1.5", "countBoom +3"},
     "damage_Boom *1.5"},
    {"Eball",
     "isSkill_EBall",
     {"", "damage_EBall +20, speedEball +50", "countEBall +1", "damage_EBall +20",
      "countEBall +1, startTime_EBall +5", "damage_EBall +20", "countEBall +2",
      "startTime_EBall +5, speedEball +50", "countEBall +2, speedEball +50",
      "startTime_EBall =9999999, countEBall +2"},
     "damage_EBall +20"},
    {"Wisp",
     "isSkillWisp",
     {"", "damage_Wisp *1.5", "cdStart_Wisp -2", "damage_Wisp *1.5", "countWisp +1", "damage_Wisp *1.5",
      "cdStart_Wisp -2", "damage_Wisp *1.5", "countWisp +1", "countWisp +1, cdStart_Wisp -2"},
     "damage_Wisp *1.5"},
    {"Slash",
     "isSkillSlash",
     {"", "countSlash +1", "DamageSlash *1.5", "cd_StartSlash -1", "countSlash +1", "DamageSlash *1.5",
      "countSlash +1", "cd_StartSlash -1", "DamageSlash *1.5", "countSlash +2"},
     ""},
    {"Spear",
     "isSpear",
     {"", "DamageGiao *1.2", "cd_Start_Giao -1", "count_Giao +5", "DamageGiao *1.3", "cd_Start_Giao -1",
      "count_Giao +5", "DamageGiao *1.3", "count_Giao +5", "count_Giao +10"},
     ""},
    {"Clone",
     "isClone",
     {"", "cone_timelive +1", "cd_Start_Clone -1", "count_Clone +1, DamageClone +0.1", "cone_timelive +1",
      "cd_Start_Clone -1", "count_Clone +1, DamageClone +0.2", "cone_timelive +1", "cd_Start_Clone -1",
      "count_Clone +2, DamageClone +0.3"},
     ""},
    {"Rain",
     "isRain",
     {"", "count_Rain +5", "DamageRain *1.3", "count_Rain +10, cd_Rain -1", "rangeRain +2", "DamageRain *1.3",
      "count_Rain +10, cd_Rain -1", "DamageRain *1.3", "rangeRain +2, DamageRain *1.3",
      "count_Rain +15, rangeRain +3, cd_Rain -1"},
     ""},
    {"Bubble",
     "isCircle",
     {"count_Circle +1", "DamageCircle *1.5", "bubble_atk_speed /1.2", "DamageCircle *1.5",
      "bubble_atk_speed /1.2", "count_Circle +2", "DamageCircle *1.5", "bubble_atk_speed /1.2",
      "bubble_atk_speed /1.2, DamageCircle *1.5", "count_Circle +2"},
     ""},
    {"Ice",
     "isIce",
     {"count_Ice_Thunder +1", "cd_Ice -1", "rangeIce +2", "TimeSlowIce +1, count_Ice_Thunder +1",
      "SpeedSlowIce +0.5", "cd_Ice -1, count_Ice_Thunder +1", "rangeIce +2, count_Ice +1", "TimeSlowIce +1",
      "SpeedSlowIce +0.5, count_Ice_Thunder +1", "rangeIce +3, SpeedSlowIce +1, cd_Ice -1"},
     ""},
    {"Monotov",
     "isFreeFire",
     {"", "count_Freefire +1", "count_Freefire +1", "count_Freefire +1, DamageFreefire *1.5",
      "count_Freefire +1", "count_Freefire +1, time_FreeFire +1", "count_Freefire +1, DamageFreefire *1.5",
      "count_Freefire +1", "count_Freefire +1, time_FreeFire +1", "count_Freefire +1, DamageFreefire *1.5"},
     ""},
    {"SwordIce",
     "isSwordIce",
     {"", "cd_Start_SwordIce -0.5", "timeDestroy_SwordIce +0.05", "cd_Start_SwordIce -0.5",
      "timeDestroy_SwordIce +0.05", "cd_Start_SwordIce -0.5", "timeDestroy_SwordIce +0.1",
      "cd_Start_SwordIce -0.5, timeSlow_SwordIce +0.1", "timeDestroy_SwordIce +0.15, timeSlow_SwordIce +0.2",
      "cd_Start_SwordIce -0.5, timeSlow_SwordIce +0.2"},
     ""},
    {"Poison",
     "isSinged",
     {"", "cd_Singed -0.5", "poisonLimit +1", "damage_singed *1.2", "count_singed +1", "cd_Singed -0.5",
      "poisonLimit +1", "damage_singed *1.2", "count_singed +1", "poisonLimit +1"},
     ""},
    {"Stattik",
     "isStatikk",
     {"", "countTargetStatikk +2", "damage_Statikk *1.2", "countTargetStatikk +2, cd_Start_Statikk -1",
      "damage_Statikk *1.2", "countTargetStatikk +2", "damage_Statikk *1.2, cd_Start_Statikk -1",
      "countTargetStatikk +2", "damage_Statikk *1.2", "countTargetStatikk +2, cd_Start_Statikk -1"},
     ""},
    {"Skull",
     "isSkillSkull",
     {"", kSkullStep, "pet.activeSkill =1", kSkullStep, kSkullStep, kSkullStep, "pet.countSkill +1",
      kSkullStep, kSkullStep, "pet.countSkill +1"},
     kSkullStep},
    {"SoulSword",
     "isSkill_SoulSword",
     {"", kSoulStep, kSoulStep, kSoulStep, kSoulStep, "countSword +2", kSoulStep, kSoulStep, "countSword +2",
      kSoulStep},
     kSoulStep},
    {"LightArrow",
     "isSkillLightArrow",
     {"", kArrowStep, kArrowStep, kArrowStep, kArrowStep, kArrowStep, kArrowStep, kArrowStep, kArrowStep,
      kArrowStep},
     kArrowStep},
    {"Magnet",
     "isMagnet",
     {"rangeMagnet +1", "rangeMagnet +1", "rangeMagnet +1", "rangeMagnet +1", "rangeMagnet +1",
      "rangeMagnet +1", "rangeMagnet +1", "rangeMagnet +1", "rangeMagnet +1", "rangeMagnet +1"},
     "rangeMagnet +1"},
};

// Turns the flag's name into a pointer to member, so the table can stay plain text and the test
// can both read and clear the flag through sk->*. A name that is not in the map makes at() throw,
// which stops the test instead of checking the wrong flag.
bool SkillManager::*FlagOf(const std::string& name) {
    static const std::map<std::string, bool SkillManager::*> flags{
        {"isSkillThunder", &SkillManager::isSkillThunder},
        {"isSkillTornado", &SkillManager::isSkillTornado},
        {"isSkillFire", &SkillManager::isSkillFire},
        {"isSkillKameha", &SkillManager::isSkillKameha},
        {"isSkillShuriken", &SkillManager::isSkillShuriken},
        {"isSkillFireShield", &SkillManager::isSkillFireShield},
        {"isSkillBoom", &SkillManager::isSkillBoom},
        {"isSkill_EBall", &SkillManager::isSkill_EBall},
        {"isSkillWisp", &SkillManager::isSkillWisp},
        {"isSkillSlash", &SkillManager::isSkillSlash},
        {"isSpear", &SkillManager::isSpear},
        {"isClone", &SkillManager::isClone},
        {"isRain", &SkillManager::isRain},
        {"isCircle", &SkillManager::isCircle},
        {"isIce", &SkillManager::isIce},
        {"isFreeFire", &SkillManager::isFreeFire},
        {"isSwordIce", &SkillManager::isSwordIce},
        {"isSinged", &SkillManager::isSinged},
        {"isStatikk", &SkillManager::isStatikk},
        {"isSkillSkull", &SkillManager::isSkillSkull},
        {"isSkill_SoulSword", &SkillManager::isSkill_SoulSword},
        {"isSkillLightArrow", &SkillManager::isSkillLightArrow},
        {"isMagnet", &SkillManager::isMagnet}};
    return flags.at(name);
}

// Adds the before-and-after comparison to the run set up by the fixture. Snapshots read the live
// skill table and companion, so StartRun must come before Take or PickAndCheck.
class CardSteps : public ProgressionFixture {
  protected:
    // Switches on the menu and the card, then lets one frame pass, so that the card's texts are up
    // to date when a test reads them.
    void ShowOnMenu(const std::string& id) {
        ui.menu->Activate(true);
        Card(id)->Activate(true);
        Tick();
    }
    Snapshot Take() const {
        Snapshot s;
        // clang-format off
#define F(name) s[#name] = sk->name;
        // Each name becomes both the key and the member read, so the two cannot drift apart, and a
        // misspelt name does not compile.
        SK_FLOATS(F)
        SK_INTS(F)
#undef F
        // clang-format on
        s["pet.startTimeBtwShots"] = pet->startTimeBtwShots;
        s["pet.countSkill"] = pet->countSkill;
        // Stored as 1 or 0 so that the step "pet.activeSkill =1" can be checked like any other
        // number.
        s["pet.activeSkill"] = pet->activeSkill ? 1 : 0;
        return s;
    }

    // Picks the card once and checks every field: the listed ones changed as written, all others not.
    void PickAndCheck(const CardRow& row, const std::string& steps, const std::string& what) {
        // Expected values grow from this snapshot and not from the content table, so rounding from
        // earlier picks and changes made by other cards cannot spoil the check.
        const Snapshot before = Take();
        Pick(row.id);
        const Snapshot after = Take();
        std::map<std::string, double> expected(before.begin(), before.end());
        for (const Step& s : Parse(steps)) {
            // Without this check, the operator[] below would quietly create the misspelt field at
            // 0, and it would never be compared because the last loop walks the real fields. The
            // assert leaves this helper, not the calling test, which goes on with its next pick.
            ASSERT_TRUE(expected.count(s.field)) << "unknown field " << s.field;
            // Steps apply in the order written and to the running value, so two steps on one field
            // would compound.
            expected[s.field] = Apply(expected[s.field], s);
        }
        // Walks the whole snapshot and not just the listed steps. A field without a step still has
        // its old value as the wanted one, so a card that writes to a neighbour's field fails here
        // by name.
        for (const auto& [field, value] : after) {
            const double want = expected[field];
            // The margin is relative for large values because a float holds about seven digits.
            // After the fire shield's last level adds 3.3333333e13, the allowed error is about
            // 3.3e8, while values up to 10 get a fixed 1e-4.
            EXPECT_NEAR(value, want, std::max(1e-4, std::abs(want) * 1e-5))
                << row.id << " " << what << ": " << field;
        }
    }
};

TEST_F(CardSteps, EverySkillCardWalksItsTenLevelsAndThenItsRepeatStep) {
    StartRun(); // keyboard play, no magnet power-up: the magnet starts off at reach 0
    for (const CardRow& row : kRows) {
        game::LevelSkillManager* lv = Level(row.id);
        // The level component is used all through the row, so a wrong id must end the test here
        // and not crash on the first read.
        ASSERT_NE(lv, nullptr) << row.id;
        // The flag has to be off before the first pick. Some cards learn by their flag, and for
        // those a flag already set would turn pick 1 into a step and shift the whole row by one.
        ASSERT_FALSE(sk->*FlagOf(row.flag)) << row.id;
        ASSERT_EQ(row.steps.size(), 10u) << row.id;
        for (size_t i = 0; i < row.steps.size(); ++i) {
            // Index 0 is the learning pick, so index i is level i + 1, and the card's own level is
            // checked against the same number.
            PickAndCheck(row, row.steps[i], "level " + std::to_string(i + 1));
            EXPECT_EQ(lv->_lv, static_cast<int>(i + 1)) << row.id;
            EXPECT_TRUE(sk->*FlagOf(row.flag)) << row.id;
            EXPECT_TRUE(lv->isActive) << row.id;
        }
        // Two extra picks, so that the second proves the repeat step goes on and is not a single
        // extra level.
        for (int extra = 11; extra <= 12; ++extra)
            PickAndCheck(row, row.repeat, "level " + std::to_string(extra));
        // Each card took one slot, and its icon shows.
        EXPECT_TRUE(Icon(row.id)->IsSelfActive()) << row.id;
        sk->*FlagOf(row.flag) = false; // the next row starts from a clean learn
    }
    // Each row was picked twelve times but may take one slot. The 23 rows therefore end at 23, and
    // not at 276. Picking directly also goes past the six slots of normal play.
    EXPECT_EQ(cards->SkillAvalible, static_cast<int>(kRows.size()));
}

// Two picks per card tell a counter that is raised from one that is merely set to 1. The pointers
// to members tie each card to its own counter, including those whose name differs from the card's,
// such as Thunder and lv_Lightning.
TEST_F(CardSteps, EachPickRaisesItsOwnCounter) {
    StartRun();
    const struct {
        const char* id;
        int32_t game::SkillCardManager::*counter;
    } cases[] = {{"Thunder", &game::SkillCardManager::lv_Lightning},
                 {"Poison", &game::SkillCardManager::lv_Poison},
                 {"Monotov", &game::SkillCardManager::lv_Monotov},
                 {"Magnet", &game::SkillCardManager::lv_Magnet},
                 {"Stattik", &game::SkillCardManager::lv_Stattik},
                 {"SoulSword", &game::SkillCardManager::lv_SoulSword}};
    for (const auto& c : cases) {
        Pick(c.id);
        Pick(c.id);
        EXPECT_EQ(counters->*c.counter, 2) << c.id;
    }
}

TEST_F(CardSteps, TheFirstThunderPickLearnsWithoutAStep) {
    StartRun();
    // Taken before the pick: learning sets the flag, the slot and the icon, and the count must
    // still be the same afterwards.
    const int32_t count = sk->countThunder;
    Pick("Thunder");
    EXPECT_TRUE(sk->isSkillThunder);
    EXPECT_EQ(cards->SkillAvalible, 1);
    EXPECT_TRUE(Icon("Thunder")->IsSelfActive());
    EXPECT_EQ(sk->countThunder, count);
    // The label is read after the card has been on the menu for a frame, and it already counts the
    // learning pick as level 1.
    ShowOnMenu("Thunder");
    auto* text = Level("Thunder")->textLv.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "LV 1");
}

TEST_F(CardSteps, AMagnetOnFromTheStartOnlyGrowsAndTakesNoSlot) {
    // Touch play switches the magnet on at reach 2 before any card is picked. The pick below then
    // finds the flag set and adds 1 to the reach, giving 3, without learning.
    StartRun({.map = 2, .touch = true});
    ASSERT_TRUE(sk->isMagnet);
    Pick("Magnet");
    EXPECT_FLOAT_EQ(sk->rangeMagnet, 3);
    EXPECT_EQ(cards->SkillAvalible, 0);
    // The card stays inactive although the magnet works. That is why it can still be withdrawn
    // like a skill the hero never took, while its pick counter does go up.
    EXPECT_FALSE(Level("Magnet")->isActive);
    EXPECT_FALSE(Icon("Magnet")->IsSelfActive());
    EXPECT_EQ(counters->lv_Magnet, 1);
    // So six other skills withdraw it.
    for (const char* id : {"Thunder", "Fire", "Wisp", "Slash", "Spear", "Rain"})
        Pick(id);
    // The pool is looked at after a frame, once the six learnt skills have filled the slots.
    Tick();
    EXPECT_FALSE(InPool(Card("Magnet")));
}

TEST_F(CardSteps, LightArrowFireShieldBoomAndSoulSwordLearnByTheirFlag) {
    StartRun();
    // A template that already knows the skill: the first pick steps instead of learning.
    sk->isSkillLightArrow = true;
    // Read after the flag is set by hand and before the pick. The + 3 below is the card's ordinary
    // level step, which shows that the first pick skipped learning and so took no slot.
    const int32_t arrows = sk->ArrowCount;
    Pick("LightArrow");
    EXPECT_EQ(sk->ArrowCount, arrows + 3);
    EXPECT_EQ(cards->SkillAvalible, 0);
    EXPECT_FALSE(Level("LightArrow")->isActive);
    // Thunder learns by its card level: a set flag does not stop the learn.
    sk->isSkillThunder = true;
    // The opposite case: here the slot is taken in spite of the flag, because this is the card's
    // first level.
    Pick("Thunder");
    EXPECT_EQ(cards->SkillAvalible, 1);
}

// Reuses the step notation for the hero's own stats, which lie outside the snapshot and are read
// by name instead.
class StatCards : public CardSteps {
  protected:
    // Most names belong to the hero, but expReceived comes from the level system. An unknown name
    // is reported as a failure and reads as 0, so a typing error in the table cannot pass unseen.
    double Read(const char* what) const {
        // Compared as a std::string because == on two char pointers would compare addresses and
        // not text.
        const std::string w = what;
        if (w == "baseDamage") return war->baseDamage;
        if (w == "speed") return war->speed;
        if (w == "maxSpeed") return war->maxSpeed;
        if (w == "maxHealth") return war->maxHealth;
        if (w == "curHealth") return war->curHealth;
        if (w == "startTimeBtwShots") return war->startTimeBtwShots;
        if (w == "CrititalRate") return war->CrititalRate;
        if (w == "luck") return war->luck;
        if (w == "armor") return war->armor;
        if (w == "expReceived") return levels->expReceived;
        ADD_FAILURE() << what;
        return 0;
    }
};

TEST_F(StatCards, EachRaisesOneHeroStatOnEveryPickWithoutLimit) {
    StartRun();
    // Plain non-zero values make the multiplying cards visible: a speed of 0 times 1.1 would stay
    // 0 and prove nothing. With 5, the first pick of MoveSpeed must give 5.5 for both speeds.
    war->speed = 5;
    war->maxSpeed = 5;
    war->startTimeBtwShots = 1;
    const struct {
        const char* id;
        std::vector<std::string> changes; // "stat op amount"
    } cases[] = {{"BaseDamage", {"baseDamage *1.15"}},
                 {"MoveSpeed", {"speed *1.1", "maxSpeed *1.1"}},
                 {"MaxHealth", {"maxHealth +50"}},
                 {"AttackSpeed", {"startTimeBtwShots /1.15"}},
                 {"CritRate", {"CrititalRate +0.07"}},
                 {"Luck", {"luck +0.05"}},
                 {"Armor", {"armor +2"}},
                 {"Exp", {"expReceived *1.1"}}};
    // Each stat is read around each pick, not just those the card names. curHealth is in the list
    // although no card here changes it, so raising maxHealth must not heal the hero.
    const char* stats[] = {"baseDamage",        "speed",        "maxSpeed", "maxHealth", "curHealth",
                           "startTimeBtwShots", "CrititalRate", "luck",     "armor",     "expReceived"};
    for (const auto& c : cases) {
        // Twelve picks go past the ten levels of a skill card, where a limit copied from those
        // would show.
        for (int pick = 1; pick <= 12; ++pick) {
            // Read again before each pick, so the small float errors of twelve multiplications do
            // not add up in the expected value.
            std::map<std::string, double> want;
            for (const char* s : stats)
                want[s] = Read(s);
            for (const std::string& change : c.changes)
                for (const Step& s : Parse(change))
                    want[s.field] = Apply(want[s.field], s);
            Pick(c.id);
            for (const char* s : stats)
                EXPECT_NEAR(Read(s), want[s], 1e-4 * std::max(1.0, want[s])) << c.id << " " << s;
            // The level keeps counting picks although the card has a single text.
            EXPECT_EQ(Level(c.id)->_lv, pick);
        }
        // Still on offer after twelve picks: a stat card is not used up.
        EXPECT_TRUE(InPool(Card(c.id)));
    }
    // Stat cards must leave the slots free for skills.
    EXPECT_EQ(cards->SkillAvalible, 0);
}

TEST_F(CardSteps, ACardPastItsLastTextKeepsShowingTheLastOne) {
    StartRun();
    game::LevelSkillManager* exp = Level("Exp");
    // The case needs a card with fewer texts than picks: with one text and five picks, an index
    // that was not held at the last entry would run off the end.
    ASSERT_EQ(exp->lv.size(), 1u);
    for (int i = 0; i < 5; ++i)
        Pick("Exp");
    ShowOnMenu("Exp");
    ASSERT_TRUE(exp->textDes && exp->textLv);
    EXPECT_EQ(exp->textDes->text, exp->lv.back().des);
    EXPECT_EQ(exp->textLv->text, "LV 5");
    // A skill card picked eleven times before its withdrawal.
    for (int i = 0; i < 11; ++i)
        Pick("Slash");
    // Ten texts and eleven picks put the level one past the list, the same edge as above but for a
    // skill card.
    ShowOnMenu("Slash");
    ASSERT_TRUE(Level("Slash")->textDes);
    EXPECT_EQ(Level("Slash")->textDes->text, Level("Slash")->lv.back().des);
}

TEST_F(CardSteps, ACardShownAgainShowsItsNewLevelFromItsFirstFrame) {
    StartRun();
    ShowOnMenu("Wisp");
    // Hidden while it is picked, so what it last showed is out of date by three levels when it
    // comes back.
    Card("Wisp")->Activate(false);
    for (int i = 0; i < 3; ++i)
        Pick("Wisp");
    ui.menu->Activate(true);
    Card("Wisp")->Activate(true); // drawn this frame, before its next update
    // Read without a tick in between, so activating the card must itself refresh the texts. If the
    // refresh waited for the update, the player would see the old level for one frame.
    EXPECT_EQ(Level("Wisp")->textLv->text, "LV 3");
    // The label tells the level reached, the description what the next pick brings. After three
    // picks that is the fourth text, at index 3.
    EXPECT_EQ(Level("Wisp")->textDes->text, Level("Wisp")->lv[3].des);
}

TEST_F(CardSteps, EverySkillCardHasTenTextsAndEveryStatCardOne) {
    for (const content::CardDef& card : content::Cards()) {
        // Descriptions are indexed by level from 0, so ten texts cover the offers for levels 1 to
        // 10.
        EXPECT_EQ(card.texts.size(), card.kind == content::CardKind::Skill ? 10u : 1u) << card.id;
        for (const std::string& t : card.texts)
            EXPECT_FALSE(t.empty()) << card.id;
    }
    // The 23 skill rows and the 8 stat cards tested above add up to this number. A new card fails
    // here until it is added.
    EXPECT_EQ(content::Cards().size(), 31u);
}

} // namespace
} // namespace progression_test
