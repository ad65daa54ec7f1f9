#include "game/hero/Warrior_Effect.h"

namespace game {

// Entry points the enemies call; the effects themselves come with those enemies.
void Warrior_Effect::TakeEffectSlow(float, float, bool) {}
void Warrior_Effect::TakeEffectStun(float, float) {}
void Warrior_Effect::TakeEffectPoison(float, float, bool) {}
void Warrior_Effect::TakeEffectBlind(float, bool) {}
void Warrior_Effect::TakeEffectIgnite(float, float, bool) {}

} // namespace game
