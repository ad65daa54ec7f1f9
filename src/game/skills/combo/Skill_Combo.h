#pragma once
// The combos won from chests, one flag each; clear at the start of a run and never cleared in it.
// Casts and skill objects read them every time they run.
#include "engine/core/Entity.h"

namespace game {

class Skill_Combo : public engine::Behaviour<Skill_Combo> {
  public:
    bool isComboMolotov = false;
    bool isComboShuriken = false;
    bool isComboSwordIce = false;
    bool isComboLightningSword = false;
    bool isComboEBall = false;
    bool isComboSlash = false;
    bool isComboTornado = false;
    bool ComboSpear = false;
};

} // namespace game
