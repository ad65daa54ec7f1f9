#pragma once
// The hero pass's two companion steps: while Skull (or Queen) is learnt, the companion is shown and
// its damage follows the hero's every frame.
namespace game {
class SkillManager;
class Warrior;
} // namespace game

namespace game::skill_cast {

/// Shows `Skull` and sets its ghost's damage to `baseDamage` + `damageSkull`.
void SkillSkull(Warrior& w, SkillManager& s);
/// Shows `Queen` and sets its fairy's damage to half of `baseDamage` + `damageQueen`.
void SkillQueen(Warrior& w, SkillManager& s);

} // namespace game::skill_cast
