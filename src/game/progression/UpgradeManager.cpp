/*
 * Turns the operation name on a card button into a change to the run. CallOperation finds the name
 * in kBindings and runs its method on this object. For a skill card, PickSkill raises the counter
 * and level, then either learns the skill or returns the level whose steps Apply writes to the
 * skill table. The field lv carries the card in hand from PickSkill to Learn, so Learn depends on
 * that order. Deactive then hands control back to the run and to LevelSystem.
 */
#include "game/progression/UpgradeManager.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/progression/LevelSkillManager.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/SkillCardManager.h"
#include "game/progression/UpgradeStep.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"

namespace game {

namespace {

using Obj = engine::Ref<engine::Entity>;
using Operation = void (UpgradeManager::*)();

// CallOperation uses only name and op; card serves the reverse lookup in OperationFor.
struct Binding {
    std::string_view name;
    Operation op;
    Obj UpgradeManager::*card; // null for Deactive
};

// Each name must equal the button's operation string letter for letter, odd spellings included;
// changing one side alone makes CallOperation return false. Keep the array size equal to the
// number of rows, as a missing row would become an entry with a null op.
constexpr std::array<Binding, 32> kBindings{{
    {"ActiveThunder", &UpgradeManager::ActiveThunder, &UpgradeManager::thunder},
    {"ActiveTornado", &UpgradeManager::ActiveTornado, &UpgradeManager::tornado},
    {"ActiveFire", &UpgradeManager::ActiveFire, &UpgradeManager::Fire},
    {"ActiveKameha", &UpgradeManager::ActiveKameha, &UpgradeManager::Kameha},
    {"ActiveLightArrow", &UpgradeManager::ActiveLightArrow, &UpgradeManager::LightArrow},
    {"AtiveShuriken", &UpgradeManager::AtiveShuriken, &UpgradeManager::Shuriken},
    {"AtiveFireShield", &UpgradeManager::AtiveFireShield, &UpgradeManager::FireShield},
    {"AtiveBoom", &UpgradeManager::AtiveBoom, &UpgradeManager::Boom},
    {"ActiveEBall", &UpgradeManager::ActiveEBall, &UpgradeManager::Eball},
    {"ActiveWisp", &UpgradeManager::ActiveWisp, &UpgradeManager::Wisp},
    {"ActiveSlash", &UpgradeManager::ActiveSlash, &UpgradeManager::Slash},
    {"ActiveSpear", &UpgradeManager::ActiveSpear, &UpgradeManager::Spear},
    {"ActiveClone", &UpgradeManager::ActiveClone, &UpgradeManager::Clone},
    {"ActiveRain", &UpgradeManager::ActiveRain, &UpgradeManager::Rain},
    {"ActiveBubble", &UpgradeManager::ActiveBubble, &UpgradeManager::Bubble},
    {"ActiveIce", &UpgradeManager::ActiveIce, &UpgradeManager::Ice},
    {"ActiveMonotov", &UpgradeManager::ActiveMonotov, &UpgradeManager::Monotov},
    {"ActiveSwordIce", &UpgradeManager::ActiveSwordIce, &UpgradeManager::SwordIce},
    {"ActivePoison", &UpgradeManager::ActivePoison, &UpgradeManager::Poison},
    {"ActiveStattik", &UpgradeManager::ActiveStattik, &UpgradeManager::Stattik},
    {"AcitveSkull", &UpgradeManager::AcitveSkull, &UpgradeManager::Skull},
    {"AcitveSoulSword", &UpgradeManager::AcitveSoulSword, &UpgradeManager::SoulSword},
    {"AtiveMagnet", &UpgradeManager::AtiveMagnet, &UpgradeManager::MagNet},
    {"BaseDamage", &UpgradeManager::BaseDamage, &UpgradeManager::baseDamage},
    {"MovementSpeed", &UpgradeManager::MovementSpeed, &UpgradeManager::moveSpeed},
    {"MaxHealth", &UpgradeManager::MaxHealth, &UpgradeManager::maxHealth},
    {"AttakcSpeed", &UpgradeManager::AttakcSpeed, &UpgradeManager::attackSpeed},
    {"CitRate", &UpgradeManager::CitRate, &UpgradeManager::critRate},
    {"Luck", &UpgradeManager::Luck, &UpgradeManager::luck},
    {"Armor", &UpgradeManager::Armor, &UpgradeManager::armor},
    {"Exp", &UpgradeManager::Exp, &UpgradeManager::exp},
    {"Deactive", &UpgradeManager::Deactive, nullptr},
}};

void Show(const Obj& obj, bool on) {
    if (engine::Entity* go = obj.Get()) go->Activate(on);
}

} // namespace

// When a tagged player exists, its components replace whatever the scene put in these three refs;
// without one the scene's refs stay.
void UpgradeManager::Start() {
    engine::Entity* player = world().FindByTag("Player");
    if (!player) return;
    _levelSystem = player->Get<LevelSystem>();
    sk = player->Get<SkillManager>();
    warrior = player->Get<Warrior>();
}

int32_t UpgradeManager::PickSkill(const SkillCard& c) {
    // Counted before the checks below, so a pick that ends in -1 still moves the card toward its
    // withdrawal at ten.
    if (SkillCardManager* counters = skm.Get()) counters->*c.counter += 1;
    engine::Entity* card = (this->*c.card).Get();
    lv = card ? card->Get<LevelSkillManager>() : nullptr;
    LevelSkillManager* level = lv.Get();
    SkillManager* table = sk.Get();
    if (!level || !table) {
        engine::log::WarnOnce("UpgradeManager.card",
                              "upgrade cards: a card without its level or skill table");
        return -1;
    }
    const int32_t before = level->_lv;
    // A Level card learns when its own level is 0. A Flag card asks the skill table instead, so if
    // its skill was already switched on, even its first pick is a step and returns 1.
    const bool learn = c.learnBy == LearnBy::Level ? before == 0 : !(table->*c.flag);
    level->_lv += 1;
    if (learn) {
        Learn(c);
        return 0;
    }
    // Equals the new _lv: the learning pick leaves _lv at 1 and returns 0, and the second pick
    // returns 2.
    return before + 1;
}

void UpgradeManager::PickAndStep(const SkillCard& c, const UpgradeSteps& steps) {
    // A null result from For applies nothing, yet the menu closes in either case, so a card with a
    // missing part does not leave the run paused.
    if (const auto* step = steps.For(PickSkill(c))) Apply(*step);
    Deactive();
}

void UpgradeManager::Learn(const SkillCard& c) {
    // Marked active together with the count below: when the count reaches six, LevelSystem drops
    // cards that are not active, and this one would go with them.
    if (LevelSkillManager* level = lv.Get()) level->isActive = true;
    SkillAvalible += 1;
    ShowIcon(c.icon);
    if (SkillManager* table = sk.Get()) table->*c.flag = true;
}

void UpgradeManager::ShowIcon(Obj UpgradeManager::*icon) {
    Show(this->*icon, true);
}

void UpgradeManager::Apply(const std::vector<UpgradeStep>& steps) {
    SkillManager* table = sk.Get();
    if (!table) return;
    for (const UpgradeStep& step : steps)
        step.ApplyTo(*table);
}

// Touches neither a pick counter nor SkillAvalible, so a stat card takes no skill slot. The menu
// closes even when the card object is missing.
void UpgradeManager::FinishStatCard(Obj UpgradeManager::*card) {
    if (engine::Entity* go = (this->*card).Get()) {
        lv = go->Get<LevelSkillManager>();
        if (LevelSkillManager* level = lv.Get()) level->_lv += 1;
    }
    Deactive();
}

void UpgradeManager::Deactive() {
    GameManager* manager = gm.Get();
    // The ref set on this object comes first, then the shared one; with neither, time resumes at
    // scale 1.
    if (!manager) manager = GameManager::gm.Get();
    engine::Time::SetTimeScale(manager ? manager->gameSpeed : 1.0f);
    for (const Obj& part : menu)
        Show(part, false);
    for (const Obj& part : child)
        Show(part, false);
    if (manager) Show(manager->bt_speed, true);
    // A level-up with a menu hides the joystick for everyone, but it returns only for a hero
    // flagged isMobile.
    if (const Warrior* hero = warrior.Get(); hero && hero->isMobile) Show(joystick, true);
    Show(btPause, true);
    if (LevelSystem* levels = _levelSystem.Get()) {
        // Clearing the flag lets LevelUp run again, and the returned surplus counts at its next
        // check. The bar itself is not redrawn here.
        levels->SetChoosing(false);
        levels->AddExpTMP();
    }
}

bool UpgradeManager::CallOperation(std::string_view name) {
    for (const Binding& b : kBindings)
        if (b.name == name) {
            (this->*b.op)();
            return true;
        }
    return false;
}

std::string_view UpgradeManager::OperationFor(Obj UpgradeManager::*card) {
    // Testing b.card first skips the Deactive row, so a null card gives an empty name and not
    // "Deactive".
    for (const Binding& b : kBindings)
        if (b.card && b.card == card) return b.name;
    return {};
}

} // namespace game
