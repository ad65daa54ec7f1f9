#pragma once
// Slimo leaps onto the spot where the hero stood and shakes the ground there; between leaps it
// spits acid. The spit clip calls AcidAttack.
#include <cstdint>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/physics/Shape.h"

namespace game {

class Enemy;

namespace bosses {
/// The shock wave's damage for a leap of `distance` by a boss hitting for `bossDamage`.
int32_t QuakeDamage(double distance, int32_t bossDamage);
/// The zone's scale for a leap of `distance`: wider leaps shake wider, within 15 to 20.
float QuakeScale(float distance);
} // namespace bosses

class Slimo_Movement : public engine::Behaviour<Slimo_Movement> {
  public:
    engine::Ref<engine::Animator> s_anim;
    engine::Ref<Enemy> s_enemy;
    engine::Ref<engine::Entity> player;
    /// The body's collider, off in the air.
    engine::Ref<engine::Shape> col2d;
    /// The shock-wave area (Slime_Earthquake); left in the world, not on the boss.
    engine::Ref<engine::Entity> EarthquakeZone;
    /// The spit (Slime_Acid) with its own animator and collider.
    engine::Ref<engine::Entity> acid;
    int32_t s_damage = 0;
    float jump_cd = 0;
    float startJump_cd = 8;
    float acid_cd = 0;

    void Start() override;
    void OnActivate() override;
    /// The zone lives in the world, not under the boss: it is put away with it.
    void OnDeactivate() override;
    void OnDestroy() override;
    void Update() override;
    void Jump();
    void ActiveEarthquake(bool ok);
    void ResetEarthquake();
    void AcidAttack();
    bool CallOperation(std::string_view name) override;

  private:
    engine::Routine JumpTask();
    void SetBodyColliders(bool on);
    /// Shows the zone harmless and faded out, or puts it away.
    void ShowEarthquake(bool on);
};

} // namespace game
