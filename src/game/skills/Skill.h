#pragma once
// A plain strike that no cast makes; the Water ball rides on one for its end and its splash.
#include "game/skills/strike/SkillStrike.h"

namespace game {

class Skill : public engine::Behaviour<Skill, SkillStrike> {};

} // namespace game
