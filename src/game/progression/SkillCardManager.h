#pragma once
// One pick counter per skill card, raised by every pick; the level system withdraws a card at ten.
#include <cstdint>

#include "engine/core/Entity.h"

namespace game {

class SkillCardManager : public engine::Behaviour<SkillCardManager> {
  public:
    int32_t lv_Tornado = 0;
    int32_t lv_Lightning = 0;
    int32_t lv_Shuriken = 0;
    int32_t lv_LightArrow = 0;
    int32_t lv_Kameha = 0;
    int32_t lv_FireShield = 0;
    int32_t lv_Magnet = 0;
    int32_t lv_Skull = 0;
    int32_t lv_SoulSword = 0;
    int32_t lv_Fire = 0;
    int32_t lv_Boom = 0;
    int32_t lv_Eball = 0;
    int32_t lv_Wisp = 0;
    int32_t lv_Slash = 0;
    int32_t lv_Spear = 0;
    int32_t lv_Clone = 0;
    int32_t lv_Rain = 0;
    int32_t lv_Bubble = 0;
    int32_t lv_Monotov = 0;
    int32_t lv_Ice = 0;
    int32_t lv_SwordIce = 0;
    int32_t lv_Poison = 0;
    int32_t lv_Stattik = 0;
};

} // namespace game
