#pragma once
#include "engine/core/Entity.h"

namespace game {

/// A marker left on an old bar object; no fields and no behaviour.
class ExpBar1 : public engine::Behaviour<ExpBar1> {};

} // namespace game
