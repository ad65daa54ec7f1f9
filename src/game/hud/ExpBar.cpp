/*
 * Passes experience figures straight to the slider, and does nothing while none is set.
 */
#include "game/hud/ExpBar.h"

namespace game {

void ExpBar::SetMaxExp(float exp) {
    if (auto* s = slider.Get()) {
        s->maxValue = exp;
        s->value = exp;
    }
}

void ExpBar::SetExp(float exp) {
    if (auto* s = slider.Get()) s->value = exp;
}

} // namespace game
