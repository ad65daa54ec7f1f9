#pragma once
#include "engine/core/GameObject.h"

namespace game {

/// The combo flags won from chests; the flags come with the combos.
class Skill_Combo : public engine::Behaviour<Skill_Combo> {};

} // namespace game
