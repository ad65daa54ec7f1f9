// Targeting, basic attacks and skill casting: placeholders the attack and skill work fills in.
#include "game/hero/Warrior.h"

namespace game {

/// Each frame: the class's basic attack at the current target, then the skills while it has one.
void Warrior::CharacterAttack() {}

/// Every 0.1 s: the nearest enemy in range becomes the target.
void Warrior::UpdateTarget() {}

/// The targeted skills, on their cooldowns.
void Warrior::Skill() {}

/// After each frame: switches the magnet area on once the magnet is learnt.
void Warrior::SkillMagnet() {}

/// After each frame: the electric balls' on/off window.
void Warrior::Skill_Eball() {}

} // namespace game
