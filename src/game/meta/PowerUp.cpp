/*
 * Rewrites the label every frame, so a purchase needs no notification: at maximum 2, level 1 reads
 * "LV: 1".
 */
#include "game/meta/PowerUp.h"

#include <string>

#include "game/meta/PowerUpManager.h"

namespace game {

void PowerUp::Update() {
    const PowerUpManager* p = power.Get();
    engine::UiText* label = lv.Get();
    if (!p || !label) return;
    label->text =
        p->lv_FlowerBurds == p->lv_FlowerBurdsMax ? "LV MAX" : "LV: " + std::to_string(p->lv_FlowerBurds);
}

} // namespace game
