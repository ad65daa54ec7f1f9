// The 23 skill cards: their learn flags, icons and pick counters, and the fixed step of every level.
#include "engine/core/Entity.h"
#include "game/pets/Pet_ghost.h"
#include "game/progression/SkillCardManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/progression/UpgradeStep.h"
#include "game/skills/SkillManager.h"

namespace game {

namespace {

using S = SkillManager;
using U = UpgradeManager;
using Step = UpgradeStep;

// Levels 2 to 10, then the step of every pick past level 10.
const UpgradeSteps kThunder{{{Step::Add(&S::countThunder, 1)},
                             {Step::Mul(&S::damageThunder, 1.5f)},
                             {Step::Add(&S::countThunder, 1)},
                             {Step::Mul(&S::damageThunder, 1.5f)},
                             {Step::Add(&S::countThunder, 2)},
                             {Step::Mul(&S::damageThunder, 1.5f)},
                             {Step::Add(&S::countThunder, 2)},
                             {Step::Mul(&S::damageThunder, 1.5f)},
                             {Step::Add(&S::countThunder, 3)}},
                            {Step::Mul(&S::damageThunder, 1.5f)}};

// Entry 0 serves level 2, because UpgradeSteps::For reads levels[level - 2], so moving a row moves
// its level. Three effects take turns here: damage at 2, 5 and 8, count at 3, 6 and 9, slow at 4,
// 7 and 10. By level 10 damage is 1.3 cubed, about 2.2 times its start, the count is up by 4 and
// both slow fields by 2.
const UpgradeSteps kTornado{{{Step::Mul(&S::damageTornado, 1.3f)},
                             {Step::Add(&S::countTornado, 1)},
                             {Step::Add(&S::slowSpeedTornado, 0.5f), Step::Add(&S::timeSlowTornado, 0.5f)},
                             {Step::Mul(&S::damageTornado, 1.3f)},
                             {Step::Add(&S::countTornado, 1)},
                             {Step::Add(&S::slowSpeedTornado, 0.5f), Step::Add(&S::timeSlowTornado, 0.5f)},
                             {Step::Mul(&S::damageTornado, 1.3f)},
                             {Step::Add(&S::countTornado, 2)},
                             {Step::Add(&S::slowSpeedTornado, 1), Step::Add(&S::timeSlowTornado, 1)}},
                            {Step::Mul(&S::damageTornado, 1.3f)}};

// Levels 8 and 9 both raise damage, which breaks the alternation and multiplies it by 2.25 across
// the two picks. Over levels 2 to 10 five factors of 1.5 give about 7.6 times the starting damage,
// and the count grows by 1 + 1 + 2 + 2 = 6.
const UpgradeSteps kFire{{{Step::Mul(&S::damageFire, 1.5f)},
                          {Step::Add(&S::countFire, 1)},
                          {Step::Mul(&S::damageFire, 1.5f)},
                          {Step::Add(&S::countFire, 1)},
                          {Step::Mul(&S::damageFire, 1.5f)},
                          {Step::Add(&S::countFire, 2)},
                          {Step::Mul(&S::damageFire, 1.5f)},
                          {Step::Mul(&S::damageFire, 1.5f)},
                          {Step::Add(&S::countFire, 2)}},
                         {Step::Mul(&S::damageFire, 1.5f)}};

// Level 10 carries two steps, so both effects end on five gains: count +5 and damage times about
// 7.6.
const UpgradeSteps kKameha{{{Step::Mul(&S::damageKameha, 1.5f)},
                            {Step::Add(&S::countKameha, 1)},
                            {Step::Mul(&S::damageKameha, 1.5f)},
                            {Step::Add(&S::countKameha, 1)},
                            {Step::Mul(&S::damageKameha, 1.5f)},
                            {Step::Add(&S::countKameha, 1)},
                            {Step::Mul(&S::damageKameha, 1.5f)},
                            {Step::Add(&S::countKameha, 1)},
                            {Step::Add(&S::countKameha, 1), Step::Mul(&S::damageKameha, 1.5f)}},
                           {Step::Mul(&S::damageKameha, 1.5f)}};

// Count rises on the even levels and damage on the odd ones. Level 10 has therefore added 5 to the
// count and multiplied damage by 1.4 four times, about 3.84.
const UpgradeSteps kShuriken{{{Step::Add(&S::countShuirken, 1)},
                              {Step::Mul(&S::damageShuriken, 1.4f)},
                              {Step::Add(&S::countShuirken, 1)},
                              {Step::Mul(&S::damageShuriken, 1.4f)},
                              {Step::Add(&S::countShuirken, 1)},
                              {Step::Mul(&S::damageShuriken, 1.4f)},
                              {Step::Add(&S::countShuirken, 1)},
                              {Step::Mul(&S::damageShuriken, 1.4f)},
                              {Step::Add(&S::countShuirken, 1)}},
                             {Step::Mul(&S::damageShuriken, 1.4f)}};

// Level 10 keeps the shield up for the rest of the run from its next cycle on.
const UpgradeSteps kFireShield{{{Step::Mul(&S::damageFireShield, 1.2f)},
                                {Step::Add(&S::startTimeFireShield, 3)},
                                {Step::Mul(&S::damageFireShield, 1.2f)},
                                {Step::Mul(&S::damageFireShield, 1.2f)},
                                {Step::Add(&S::startTimeFireShield, 3)},
                                {Step::Mul(&S::damageFireShield, 1.2f)},
                                {Step::Mul(&S::damageFireShield, 1.2f)},
                                {Step::Add(&S::startTimeFireShield, 3)},
                                {Step::Add(&S::startTimeFireShield, 3.3333333e13f)}},
                               {Step::Mul(&S::damageFireShield, 1.2f)}};

// Level 9 follows the pattern of the other damage steps.
const UpgradeSteps kBoom{{{Step::Mul(&S::damage_Boom, 1.5f)},
                          {Step::Add(&S::countBoom, 1)},
                          {Step::Mul(&S::damage_Boom, 1.5f)},
                          {Step::Add(&S::timeBOOM, -0.5f), Step::Add(&S::BoomScale, 1)},
                          {Step::Mul(&S::damage_Boom, 1.5f)},
                          {Step::Add(&S::countBoom, 2)},
                          {Step::Add(&S::timeBOOM, -0.5f), Step::Add(&S::BoomScale, 1)},
                          {Step::Mul(&S::damage_Boom, 1.5f)},
                          {Step::Add(&S::countBoom, 3)}},
                         {Step::Mul(&S::damage_Boom, 1.5f)}};

// Damage grows by a flat 20 here, so each pick past level 10 adds the same amount instead of
// compounding. Level 10 uses Set for startTime_EBall, which replaces the two earlier additions of
// 5 rather than building on them. The count gains 8 in all: 1, 1, 2, 2 and 2 at levels 3, 5, 7, 9
// and 10.
const UpgradeSteps kEBall{{{Step::Add(&S::damage_EBall, 20), Step::Add(&S::speedEball, 50)},
                           {Step::Add(&S::countEBall, 1)},
                           {Step::Add(&S::damage_EBall, 20)},
                           {Step::Add(&S::countEBall, 1), Step::Add(&S::startTime_EBall, 5)},
                           {Step::Add(&S::damage_EBall, 20)},
                           {Step::Add(&S::countEBall, 2)},
                           {Step::Add(&S::startTime_EBall, 5), Step::Add(&S::speedEball, 50)},
                           {Step::Add(&S::countEBall, 2), Step::Add(&S::speedEball, 50)},
                           {Step::Set(&S::startTime_EBall, 9999999), Step::Add(&S::countEBall, 2)}},
                          {Step::Add(&S::damage_EBall, 20)}};

// cdStart_Wisp loses 2 at levels 3, 7 and 10, 6 in total. ApplyTo has no lower bound, so the
// starting value has to be above 6 for the result to stay positive; the same sum is needed before
// adding a negative step to any table.
const UpgradeSteps kWisp{{{Step::Mul(&S::damage_Wisp, 1.5f)},
                          {Step::Add(&S::cdStart_Wisp, -2)},
                          {Step::Mul(&S::damage_Wisp, 1.5f)},
                          {Step::Add(&S::countWisp, 1)},
                          {Step::Mul(&S::damage_Wisp, 1.5f)},
                          {Step::Add(&S::cdStart_Wisp, -2)},
                          {Step::Mul(&S::damage_Wisp, 1.5f)},
                          {Step::Add(&S::countWisp, 1)},
                          {Step::Add(&S::countWisp, 1), Step::Add(&S::cdStart_Wisp, -2)}},
                         {Step::Mul(&S::damage_Wisp, 1.5f)}};

// The empty repeat list makes picks past level 10 change no field. For(11) still returns a
// pointer, to a list with no steps, so callers need no special case; null is returned only below
// level 2. Up to level 10 the count gains 5, damage reaches 3.375 times its start and
// cd_StartSlash drops by 2.
const UpgradeSteps kSlash{{{Step::Add(&S::countSlash, 1)},
                           {Step::Mul(&S::DamageSlash, 1.5f)},
                           {Step::Add(&S::cd_StartSlash, -1)},
                           {Step::Add(&S::countSlash, 1)},
                           {Step::Mul(&S::DamageSlash, 1.5f)},
                           {Step::Add(&S::countSlash, 1)},
                           {Step::Add(&S::cd_StartSlash, -1)},
                           {Step::Mul(&S::DamageSlash, 1.5f)},
                           {Step::Add(&S::countSlash, 2)}},
                          {}};

// The factors differ, 1.2 once and 1.3 twice, giving about 2.03 times the damage by level 10. The
// count gains 5 + 5 + 5 + 10 = 25.
const UpgradeSteps kSpear{{{Step::Mul(&S::DamageGiao, 1.2f)},
                           {Step::Add(&S::cd_Start_Giao, -1)},
                           {Step::Add(&S::count_Giao, 5)},
                           {Step::Mul(&S::DamageGiao, 1.3f)},
                           {Step::Add(&S::cd_Start_Giao, -1)},
                           {Step::Add(&S::count_Giao, 5)},
                           {Step::Mul(&S::DamageGiao, 1.3f)},
                           {Step::Add(&S::count_Giao, 5)},
                           {Step::Add(&S::count_Giao, 10)}},
                          {}};

// DamageClone is raised by addition, not by a factor: 0.1, 0.2 and 0.3 make +0.6 whatever the
// starting value. The count rises at the same levels, 4, 7 and 10, by 4 in all.
const UpgradeSteps kClone{{{Step::Add(&S::cone_timelive, 1)},
                           {Step::Add(&S::cd_Start_Clone, -1)},
                           {Step::Add(&S::count_Clone, 1), Step::Add(&S::DamageClone, 0.1f)},
                           {Step::Add(&S::cone_timelive, 1)},
                           {Step::Add(&S::cd_Start_Clone, -1)},
                           {Step::Add(&S::count_Clone, 1), Step::Add(&S::DamageClone, 0.2f)},
                           {Step::Add(&S::cone_timelive, 1)},
                           {Step::Add(&S::cd_Start_Clone, -1)},
                           {Step::Add(&S::count_Clone, 2), Step::Add(&S::DamageClone, 0.3f)}},
                          {}};

// cd_Rain, cd_Ice and cd_Singed are the running timers: the next cast comes sooner, once.
const UpgradeSteps kRain{
    {{Step::Add(&S::count_Rain, 5)},
     {Step::Mul(&S::DamageRain, 1.3f)},
     {Step::Add(&S::count_Rain, 10), Step::Add(&S::cd_Rain, -1)},
     {Step::Add(&S::rangeRain, 2)},
     {Step::Mul(&S::DamageRain, 1.3f)},
     {Step::Add(&S::count_Rain, 10), Step::Add(&S::cd_Rain, -1)},
     {Step::Mul(&S::DamageRain, 1.3f)},
     {Step::Add(&S::rangeRain, 2), Step::Mul(&S::DamageRain, 1.3f)},
     {Step::Add(&S::count_Rain, 15), Step::Add(&S::rangeRain, 3), Step::Add(&S::cd_Rain, -1)}},
    {}};

// bubble_atk_speed is divided, so it shrinks with each step: four divisions by 1.2 turn 1 into
// about 0.48. A level that divides once more can never take it to zero, unlike the subtractions in
// other tables.
const UpgradeSteps kBubble{{{Step::Mul(&S::DamageCircle, 1.5f)},
                            {Step::Div(&S::bubble_atk_speed, 1.2f)},
                            {Step::Mul(&S::DamageCircle, 1.5f)},
                            {Step::Div(&S::bubble_atk_speed, 1.2f)},
                            {Step::Add(&S::count_Circle, 2)},
                            {Step::Mul(&S::DamageCircle, 1.5f)},
                            {Step::Div(&S::bubble_atk_speed, 1.2f)},
                            {Step::Div(&S::bubble_atk_speed, 1.2f), Step::Mul(&S::DamageCircle, 1.5f)},
                            {Step::Add(&S::count_Circle, 2)}},
                           {}};

// count_Ice_Thunder and count_Ice are separate fields. The first gains 1 at levels 4, 6 and 9, on
// top of the 1 that ActiveIce gives when the card is learnt; the second gains 1 at level 7 only.
const UpgradeSteps kIce{
    {{Step::Add(&S::cd_Ice, -1)},
     {Step::Add(&S::rangeIce, 2)},
     {Step::Add(&S::TimeSlowIce, 1), Step::Add(&S::count_Ice_Thunder, 1)},
     {Step::Add(&S::SpeedSlowIce, 0.5f)},
     {Step::Add(&S::cd_Ice, -1), Step::Add(&S::count_Ice_Thunder, 1)},
     {Step::Add(&S::rangeIce, 2), Step::Add(&S::count_Ice, 1)},
     {Step::Add(&S::TimeSlowIce, 1)},
     {Step::Add(&S::SpeedSlowIce, 0.5f), Step::Add(&S::count_Ice_Thunder, 1)},
     {Step::Add(&S::rangeIce, 3), Step::Add(&S::SpeedSlowIce, 1), Step::Add(&S::cd_Ice, -1)}},
    {}};

// Count goes up by 1 at every level from 2 to 10, 9 in all, and the other effects ride along:
// damage at 4, 7 and 10, time at 6 and 9.
const UpgradeSteps kMolotov{{{Step::Add(&S::count_Freefire, 1)},
                             {Step::Add(&S::count_Freefire, 1)},
                             {Step::Add(&S::count_Freefire, 1), Step::Mul(&S::DamageFreefire, 1.5f)},
                             {Step::Add(&S::count_Freefire, 1)},
                             {Step::Add(&S::count_Freefire, 1), Step::Add(&S::time_FreeFire, 1)},
                             {Step::Add(&S::count_Freefire, 1), Step::Mul(&S::DamageFreefire, 1.5f)},
                             {Step::Add(&S::count_Freefire, 1)},
                             {Step::Add(&S::count_Freefire, 1), Step::Add(&S::time_FreeFire, 1)},
                             {Step::Add(&S::count_Freefire, 1), Step::Mul(&S::DamageFreefire, 1.5f)}},
                            {}};

const UpgradeSteps kSwordIce{
    {{Step::Add(&S::cd_Start_SwordIce, -0.5f)},
     {Step::Add(&S::timeDestroy_SwordIce, 0.05f)},
     {Step::Add(&S::cd_Start_SwordIce, -0.5f)},
     {Step::Add(&S::timeDestroy_SwordIce, 0.05f)},
     {Step::Add(&S::cd_Start_SwordIce, -0.5f)},
     {Step::Add(&S::timeDestroy_SwordIce, 0.1f)},
     {Step::Add(&S::cd_Start_SwordIce, -0.5f), Step::Add(&S::timeSlow_SwordIce, 0.1f)},
     {Step::Add(&S::timeDestroy_SwordIce, 0.15f), Step::Add(&S::timeSlow_SwordIce, 0.2f)},
     {Step::Add(&S::cd_Start_SwordIce, -0.5f), Step::Add(&S::timeSlow_SwordIce, 0.2f)}},
    {}};

// The two cd_Singed steps, at levels 2 and 6, act on a running timer, so they do not add up to a
// lasting reduction. The lasting gains by level 10 are poisonLimit +3, count +2 and damage times
// 1.44.
const UpgradeSteps kPoison{{{Step::Add(&S::cd_Singed, -0.5f)},
                            {Step::Add(&S::poisonLimit, 1)},
                            {Step::Mul(&S::damage_singed, 1.2f)},
                            {Step::Add(&S::count_singed, 1)},
                            {Step::Add(&S::cd_Singed, -0.5f)},
                            {Step::Add(&S::poisonLimit, 1)},
                            {Step::Mul(&S::damage_singed, 1.2f)},
                            {Step::Add(&S::count_singed, 1)},
                            {Step::Add(&S::poisonLimit, 1)}},
                           {}};

// Targets rise by 2 on each even level, 10 in all, while cd_Start_Statikk falls by 1 at levels 4,
// 7 and 10. Four factors of 1.2 bring damage to about 2.07 times its start.
const UpgradeSteps kStatikk{{{Step::Add(&S::countTargetStatikk, 2)},
                             {Step::Mul(&S::damage_Statikk, 1.2f)},
                             {Step::Add(&S::countTargetStatikk, 2), Step::Add(&S::cd_Start_Statikk, -1)},
                             {Step::Mul(&S::damage_Statikk, 1.2f)},
                             {Step::Add(&S::countTargetStatikk, 2)},
                             {Step::Mul(&S::damage_Statikk, 1.2f), Step::Add(&S::cd_Start_Statikk, -1)},
                             {Step::Add(&S::countTargetStatikk, 2)},
                             {Step::Mul(&S::damage_Statikk, 1.2f)},
                             {Step::Add(&S::countTargetStatikk, 2), Step::Add(&S::cd_Start_Statikk, -1)}},
                            {}};

// Soul sword: the level-2 step everywhere but levels 6 and 9, and past level 10.
const std::vector<UpgradeStep> kSoulSwordStep{Step::Mul(&S::damage_GhostSword, 1.3f),
                                              Step::Add(&S::countSword, 1)};
// This list stands in for the whole usual step, so levels 6 and 9 give one extra sword and no
// damage.
const std::vector<UpgradeStep> kSoulSwordBig{Step::Add(&S::countSword, 2)};
// The named lists are copied in here, so they must be defined above this line: objects in one
// source file are constructed from top to bottom. Seven usual steps and two big ones make 7 + 4 =
// 11 swords and about 6.3 times the damage at level 10.
const UpgradeSteps kSoulSword{{kSoulSwordStep, kSoulSwordStep, kSoulSwordStep, kSoulSwordStep, kSoulSwordBig,
                               kSoulSwordStep, kSoulSwordStep, kSoulSwordBig, kSoulSwordStep},
                              kSoulSwordStep};

// One list serves all later picks, so no per-level table is needed and growth has no cap at level
// 10. Five such picks add 15 arrows and multiply damage by about 2.49.
const std::vector<UpgradeStep> kLightArrowStep{Step::Add(&S::ArrowCount, 3),
                                               Step::Mul(&S::damageLightArrow, 1.2f)};
// Reach grows by 1 for each pick after the learning one, without an upper limit in this code.
const std::vector<UpgradeStep> kMagnetStep{Step::Add(&S::rangeMagnet, 1)};

} // namespace

// The braces tie the members of one card together. They are pointers to members that have matching
// types from card to card, so a row that mixes two cards still compiles; check all four names when
// copying one. With kThunder the count gains 9 by level 10 and damage is multiplied by 1.5 four
// times, about 5.06.
void UpgradeManager::ActiveThunder() {
    PickAndStep(
        {&U::thunder, &SkillCardManager::lv_Lightning, &U::_thunder, &S::isSkillThunder, LearnBy::Level},
        kThunder);
}

void UpgradeManager::ActiveTornado() {
    PickAndStep(
        {&U::tornado, &SkillCardManager::lv_Tornado, &U::_tornado, &S::isSkillTornado, LearnBy::Level},
        kTornado);
}

void UpgradeManager::ActiveFire() {
    PickAndStep({&U::Fire, &SkillCardManager::lv_Fire, &U::_Fire, &S::isSkillFire, LearnBy::Level}, kFire);
}

// Runs the pick in separate calls because ShowIcon has to be called between PickSkill and the
// step. The null check on For covers levels below 2, where the table has nothing to apply.
void UpgradeManager::ActiveKameha() {
    const int32_t level =
        PickSkill({&U::Kameha, &SkillCardManager::lv_Kameha, &U::_Kameha, &S::isSkillKameha, LearnBy::Level});
    ShowIcon(&U::_Kameha);
    if (const auto* steps = kKameha.For(level)) Apply(*steps);
    Deactive();
}

void UpgradeManager::ActiveLightArrow() {
    const int32_t level = PickSkill({&U::LightArrow, &SkillCardManager::lv_LightArrow, &U::_LightArrow,
                                     &S::isSkillLightArrow, LearnBy::Flag});
    ShowIcon(&U::_LightArrow);
    // The test is above 0, not at least 2 as in the tables, so a pick that returns level 1 would
    // already apply the step.
    if (level > 0) Apply(kLightArrowStep);
    Deactive();
}

void UpgradeManager::AtiveShuriken() {
    PickAndStep(
        {&U::Shuriken, &SkillCardManager::lv_Shuriken, &U::_Shuriken, &S::isSkillShuriken, LearnBy::Level},
        kShuriken);
}

// The final addition to startTimeFireShield is so large that the 9 gained at levels 3, 6 and 9
// vanishes in float rounding, since neighbouring floats at that size lie about two million apart.
// Later picks raise only damage.
void UpgradeManager::AtiveFireShield() {
    PickAndStep({&U::FireShield, &SkillCardManager::lv_FireShield, &U::_FireShield, &S::isSkillFireShield,
                 LearnBy::Flag},
                kFireShield);
}

// Levels 5 and 8 pair a shorter timeBOOM with a larger BoomScale, 1 less and 2 more in total, so
// the two fields have to be tuned together.
void UpgradeManager::AtiveBoom() {
    PickAndStep({&U::Boom, &SkillCardManager::lv_Boom, &U::_Boom, &S::isSkillBoom, LearnBy::Flag}, kBoom);
}

void UpgradeManager::ActiveEBall() {
    PickAndStep({&U::Eball, &SkillCardManager::lv_Eball, &U::_Eball, &S::isSkill_EBall, LearnBy::Level},
                kEBall);
}

void UpgradeManager::ActiveWisp() {
    PickAndStep({&U::Wisp, &SkillCardManager::lv_Wisp, &U::_Wisp, &S::isSkillWisp, LearnBy::Level}, kWisp);
}

void UpgradeManager::ActiveSlash() {
    PickAndStep({&U::Slash, &SkillCardManager::lv_Slash, &U::_Slash, &S::isSkillSlash, LearnBy::Level},
                kSlash);
}

void UpgradeManager::ActiveSpear() {
    PickAndStep({&U::Spear, &SkillCardManager::lv_Spear, &U::_Spear, &S::isSpear, LearnBy::Level}, kSpear);
}

void UpgradeManager::ActiveClone() {
    PickAndStep({&U::Clone, &SkillCardManager::lv_Clone, &U::_Clone, &S::isClone, LearnBy::Level}, kClone);
}

// Three kinds of gain meet at level 10. The totals from there on are count +40, range +7 and
// damage times about 2.86, and later picks leave them as they are.
void UpgradeManager::ActiveRain() {
    PickAndStep({&U::Rain, &SkillCardManager::lv_Rain, &U::_Rain, &S::isRain, LearnBy::Level}, kRain);
}

// Learning adds 1 to count_Circle, which kBubble cannot express because its first entry is for
// level 2. With the table's two additions of 2, the card has added 5 by level 10.
void UpgradeManager::ActiveBubble() {
    const int32_t level =
        PickSkill({&U::Bubble, &SkillCardManager::lv_Bubble, &U::_Bubble, &S::isCircle, LearnBy::Level});
    if (level == 0)
        Apply({Step::Add(&S::count_Circle, 1)});
    else if (const auto* steps = kBubble.For(level))
        Apply(*steps);
    Deactive();
}

void UpgradeManager::ActiveIce() {
    const int32_t level =
        PickSkill({&U::Ice, &SkillCardManager::lv_Ice, &U::_Ice, &S::isIce, LearnBy::Level});
    // Level 0 must be handled before the lookup, since For returns null for it and the learning
    // bonus would be lost.
    if (level == 0)
        Apply({Step::Add(&S::count_Ice_Thunder, 1)});
    else if (const auto* steps = kIce.For(level))
        Apply(*steps);
    Deactive();
}

void UpgradeManager::ActiveMonotov() {
    PickAndStep({&U::Monotov, &SkillCardManager::lv_Monotov, &U::_Monotov, &S::isFreeFire, LearnBy::Level},
                kMolotov);
}

void UpgradeManager::ActiveSwordIce() {
    PickAndStep({&U::SwordIce, &SkillCardManager::lv_SwordIce, &U::_SwordIce, &S::isSwordIce, LearnBy::Level},
                kSwordIce);
}

void UpgradeManager::ActivePoison() {
    PickAndStep({&U::Poison, &SkillCardManager::lv_Poison, &U::_Poison, &S::isSinged, LearnBy::Level},
                kPoison);
}

void UpgradeManager::ActiveStattik() {
    PickAndStep({&U::Stattik, &SkillCardManager::lv_Stattik, &U::_Stattik, &S::isStatikk, LearnBy::Level},
                kStatikk);
}

void UpgradeManager::AcitveSkull() {
    const int32_t level =
        PickSkill({&U::Skull, &SkillCardManager::lv_Skull, &U::_Skull, &S::isSkillSkull, LearnBy::Level});
    // At level 0 the companion's entity is switched on and no stat changes. The other levels go to
    // SkullStep.
    if (level == 0) {
        if (Pet_ghost* ghost = pet.Get()) ghost->entity().Activate(true);
    } else {
        SkullStep(level);
    }
    Deactive();
}

// Levels 3, 7 and 10 change the companion; every other level (and every pick past 10) sharpens it.
void UpgradeManager::SkullStep(int32_t level) {
    // Without this guard a level of 1 or below would fall through to the last branch and raise
    // damage.
    if (level < 2) return;
    // The companion may be gone. Its own changes are then skipped, while damageSkull still grows
    // because it lives in the skill table.
    Pet_ghost* ghost = pet.Get();
    if (level == 3) {
        if (ghost) ghost->activeSkill = true;
    } else if (level == 7 || level == 10) {
        // Two levels lead here, so countSkill ends 2 higher. Level 11 and above match neither
        // number and take the branch below.
        if (ghost) ghost->countSkill += 1;
    } else {
        // Levels 2, 4, 5, 6, 8 and 9 come here, six times by level 10: damage is then about 4.83
        // times its start, and a startTimeBtwShots of 1 has shrunk to about 0.75. Picks past 10
        // keep compounding both.
        if (SkillManager* table = sk.Get()) table->damageSkull *= 1.3f;
        if (ghost) ghost->startTimeBtwShots /= 1.05f;
    }
}

void UpgradeManager::AcitveSoulSword() {
    PickAndStep({&U::SoulSword, &SkillCardManager::lv_SoulSword, &U::_SoulSword, &S::isSkill_SoulSword,
                 LearnBy::Flag},
                kSoulSword);
}

void UpgradeManager::AtiveMagnet() {
    const int32_t level =
        PickSkill({&U::MagNet, &SkillCardManager::lv_Magnet, &U::_MagNet, &S::isMagnet, LearnBy::Flag});
    // The else below belongs to this test and asks for level 0 again, so a negative level changes
    // no reach. Learning with a reach of 0 gives 1, while a reach of 3 stays 3.
    if (level > 0) Apply(kMagnetStep);
    // Without the power-up, keyboard play starts with no reach: a magnet learnt at reach 0 would take
    // a skill slot and pull nothing.
    else if (SkillManager* table = sk.Get(); level == 0 && table && table->rangeMagnet < 1)
        table->rangeMagnet = 1;
    Deactive();
}

} // namespace game
