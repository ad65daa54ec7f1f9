#pragma once
// The run's skill parameter table on the hero. Casts read it and reset the timers, cards and combo
// pickups write it, skill objects copy their values from it; this component only counts the timers.
// Values not set here come from the hero template (content/progression/SkillTable).
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Math.h"

namespace game {

class Warrior;

class SkillManager : public engine::Behaviour<SkillManager> {
  public:
    using Obj = engine::Ref<engine::Entity>;

    // ---- owner ----
    engine::Ref<Warrior> _warrior;

    // ---- Thunder ----
    bool isSkillThunder = false;
    Obj Thunder; ///< template
    int32_t countThunder = 0;
    int32_t tmp_countThunder = 0;
    float timeSkillThunder = 0; ///< seconds
    float startTimeSkillThunder = 0;
    float damageThunder = 0; ///< added damage (Ice strikes use it too)

    // ---- Tornado ----
    bool isSkillTornado = false;
    Obj Tornado;      ///< template
    Obj Tornado_Como; ///< template while the tornado combo is owned
    float timeSkillTornado = 0;
    float startTimeSkillTornado = 0;
    float damageTornado = 0;
    float slowSpeedTornado = 0;
    float timeSlowTornado = 0; ///< seconds
    int32_t countTornado = 0;

    // ---- Fire ----
    bool isSkillFire = false;
    Obj Fire; ///< template
    float timeSkillFire = 0;
    float startTimeFire = 0;
    float damageFire = 0;
    int32_t countFire = 0;

    // ---- Kameha ----
    bool isSkillKameha = false;
    Obj Kameha; ///< template
    float timeSkillKameha = 0;
    float startTimeKameha = 0;
    int32_t countKameha = 0; ///< divisor of 360: at least 1 once learnt
    float damageKameha = 0;

    // ---- Light Arrow ----
    bool isSkillLightArrow = false;
    Obj LightArrow;         ///< template
    int32_t ArrowCount = 2; ///< divisor of 360
    float timeSkillLightArrow = 0;
    float startTimeLightArrow = 0;
    float damageLightArrow = 0;

    // ---- Shuriken ----
    bool isSkillShuriken = false;
    Obj Shuriken; ///< template
    float timeSkillShuriken = 0;
    float startTimeShuriken = 0;
    int32_t countShuirken = 0; ///< enemies thrown at per cast
    float damageShuriken = 0;

    // ---- Fire Shield (window skill) ----
    bool isSkillFireShield = false;
    Obj FireShield; ///< scene object: the ring under the hero
    float damageFireShield = 0;
    float timeFireShield = 0;      ///< on while > 0
    float startTimeFireShield = 0; ///< length of the on window
    float cdFireShield = 0;        ///< negative: the off window ends below it

    // ---- Magnet ----
    bool isMagnet = false;
    Obj Magnet;            ///< scene object: the hero's "Magnet" child area
    float rangeMagnet = 1; ///< radius of that area's circle

    // ---- Skull ----
    bool isSkillSkull = false;
    Obj Skull; ///< scene object: the ghost companion
    float damageSkull = 0;

    // ---- Queen ----
    bool isSkillQueen = false;
    Obj Queen; ///< scene object: the fairy companion
    float damageQueen = 0;

    // ---- Soul Sword ----
    bool isSkill_SoulSword = false;
    bool activeSkill_GhostSword = false;
    Obj GhostSword; ///< template
    float damage_GhostSword = 0;
    float timeSkill_GhostSword = 0;
    float startTime_GhostSword = 0;
    int32_t countSword = 0; ///< divisor of 2 pi
    Obj SwordSlot;          ///< scene object, hidden on clones

    // ---- Electric Ball (window skill) ----
    bool isSkill_EBall = false;
    bool activeSkill_EBall = false;
    Obj EBall; ///< template
    float damage_EBall = 0;
    float timeSkill_EBall = 0;
    float startTime_EBall = 0;
    float cd_EBall = 0;     ///< negative threshold
    int32_t countEBall = 0; ///< divisor of 2 pi
    float speedEball = 0;   ///< degrees per second
    Obj slot_eball;         ///< scene object, parent of the balls
    std::vector<Obj> slot_EBalls;

    // ---- Boom ----
    bool isSkillBoom = false;
    Obj Boom; ///< template
    float damage_Boom = 0;
    float timeBoom = 0;
    float startTimeBoom = 0;
    float timeBOOM = 0;
    int32_t countBoom = 0;
    int32_t BoomScale = 0;

    // ---- Water Ball ----
    bool isSkillWater = false;
    Obj Water; ///< template
    float timeWater = 0;
    float startTimeWater = 0;

    // ---- Wisp ----
    bool isSkillWisp = false;
    Obj Wisp; ///< template
    float cd_Wisp = 0;
    float cdStart_Wisp = 0;
    float damage_Wisp = 0; ///< per hit; the hero's baseDamage is added once at the first frame
    int32_t countWisp = 0;

    // ---- Fire Slash ----
    bool isSkillFireSlash = false;
    Obj FireSlash; ///< template
    float DamageFireSlash = 0;
    float cd_FireSlash = 0;
    float cdStart_FireSlash = 0;
    int32_t countFireSlash = 0;

    // ---- Slash ----
    bool isSkillSlash = false;
    Obj Slash; ///< template
    float DamageSlash = 0;
    float cd_Slash = 0;
    float cd_StartSlash = 0;
    int32_t countSlash = 0;

    // ---- Spear ----
    bool isSpear = false;
    Obj Giao;        ///< template: horizontal spear
    Obj Spear_Combo; ///< template: vertical spear of the combo
    float DamageGiao = 0;
    float cd_Giao = 0;
    float cd_Start_Giao = 0;
    int32_t count_Giao = 0;

    // ---- Rain ----
    bool isRain = false;
    Obj Rain; ///< template
    float DamageRain = 0;
    float cd_Rain = 0;
    float cd_Start_Rain = 0;
    int32_t count_Rain = 0;
    int32_t rangeRain = 0;
    bool isSlowRain = false;

    // ---- Ice ----
    bool isIce = false;
    Obj Ice; ///< template
    float cd_Ice = 0;
    float cd_Start_Ice = 0;
    int32_t count_Ice = 0;
    int32_t count_Ice_Thunder = 0;
    int32_t rangeIce = 0;
    float TimeSlowIce = 0; ///< seconds
    float SpeedSlowIce = 0;

    // ---- Bubble ----
    bool isCircle = false;
    std::array<Obj, 5> Circle; ///< scene objects: the turrets
    float DamageCircle = 0;
    float cd_Circle = 0;
    float cd_Start_Circle = 0;
    float bubble_atk_speed = 0; ///< seconds between a turret's shots
    int32_t count_Circle = 0;
    Obj bubbleSlot; ///< scene object, hidden on clones

    // ---- Clone ----
    bool isClone = false;
    float DamageClone = 0; ///< multiplier
    float cd_Clone = 0;
    float cd_Start_Clone = 0;
    int32_t count_Clone = 0;
    float cone_timelive = 0; ///< seconds
    engine::Color skin_clone;
    Obj spawnef; ///< template
    Obj eball;   ///< scene object, hidden on clones

    // ---- Health Regen ----
    bool HealthRegen = true; ///< scene value: no card or item changes it

    // ---- Molotov ----
    bool isFreeFire = false;
    float DamageFreefire = 0;
    float cd_Freefire = 0;
    float cd_Start_Freefire = 0;
    int32_t count_Freefire = 0;
    int32_t time_FreeFire = 0; ///< seconds
    Obj firebolt;              ///< template
    Obj firebolt_combo;        ///< template while the Molotov combo is owned

    // ---- Sword Ice ----
    Obj SwordIce; ///< template
    bool combo_SwordIce_isReady = false;
    bool isSwordIce = false;
    float damage_SwordIce = 0;
    float cd_SwordIce = 0;
    float cd_Start_SwordIce = 0;
    float timeDestroy_SwordIce = 0; ///< seconds
    float timeSlow_SwordIce = 0;    ///< seconds

    // ---- Singed ----
    float damage_singed = 0;
    int32_t count_singed = 0;
    bool isSinged = false;
    float cd_Singed = 0;
    float cd_Start_Singed = 0;
    Obj ToxicBottle; ///< template
    int32_t poisonLimit = 0;
    int32_t poisonStack = 0;

    // ---- Statikk ----
    bool isStatikk = false;
    float damage_Statikk = 0;
    float cd_Statikk = 0;
    float cd_Start_Statikk = 0;
    int32_t countTargetStatikk = 0;
    Obj Statikk; ///< template

    // ---- other ----
    Obj objectchill; ///< scene object, parent of the slashes
    Obj slot_sword;  ///< scene object, parent of the ghost swords
    std::vector<Obj> slot_swords;

    void Start() override;
    void Update() override;
    /// Counts every running timer down by the frame time.
    void CdSkill();
    void Child() {}
    bool CallOperation(std::string_view name) override;
};

} // namespace game
