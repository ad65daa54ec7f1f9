/*
 * Turns the hero's touch on a pickup into a combo. The shared contact handler resolves the
 * touching object into a ComboTaker and calls the virtual Grant, where each pickup sets its own
 * flag and some also change a count or timer in SkillManager. Setting a flag twice changes
 * nothing, but the counts grow with every grant.
 */
#include "game/skills/combo/ComboPickup.h"

#include "engine/physics/Shape.h"
#include "game/hero/Warrior.h"
#include "game/skills/SkillManager.h"
#include "game/skills/combo/Skill_Combo.h"

namespace game {

namespace {
constexpr int32_t kStatikkJumps = 10;
constexpr int32_t kExtraSlashes = 2;
constexpr int32_t kExtraTornadoes = 2;
} // namespace

ComboTaker ComboPickup::TakerOf(engine::Entity& obj) {
    if (!obj.HasTag("Player")) return {};
    // The search goes up through the parents, so the tagged collider may sit on a child of the
    // hero.
    return {obj.FindInParents<Skill_Combo>(), obj.FindInParents<SkillManager>(),
            obj.FindInParents<Warrior>()};
}

void ComboPickup::OnSensorBegin(engine::Shape& other) {
    const ComboTaker hero = TakerOf(other.entity());
    // Only combo is checked here, so a Grant that uses sk or warrior must test it for null itself.
    if (hero.combo) Grant(hero);
}

void Item_ShurikenCombo::Grant(const ComboTaker& hero) {
    hero.combo->isComboShuriken = true;
}

void Item_SwordIce_Combo::Grant(const ComboTaker& hero) {
    hero.combo->isComboSwordIce = true;
}

void Item_LighingSword_skill::Grant(const ComboTaker& hero) {
    hero.combo->isComboLightningSword = true;
    // Added to the current count: 3 becomes 13, and a second grant makes it 23.
    if (hero.sk) hero.sk->countTargetStatikk += kStatikkJumps;
}

// With the timer at the window's negative threshold, the next countdown passes it: the window
// restarts at once and its next pass brings the combo balls.
void Item_Eball_Combo::Grant(const ComboTaker& hero) {
    hero.combo->isComboEBall = true;
    if (hero.warrior) hero.warrior->DestroyEball();
    if (hero.sk) hero.sk->timeSkill_EBall = hero.sk->cd_EBall;
}

void Item_Slash_Combo::Grant(const ComboTaker& hero) {
    hero.combo->isComboSlash = true;
    if (hero.sk) hero.sk->countSlash += kExtraSlashes;
}

void Item_Tornado_Combo::Grant(const ComboTaker& hero) {
    hero.combo->isComboTornado = true;
    if (hero.sk) hero.sk->countTornado += kExtraTornadoes;
}

void Item_Spear_Combo::Grant(const ComboTaker& hero) {
    hero.combo->ComboSpear = true;
}

} // namespace game
