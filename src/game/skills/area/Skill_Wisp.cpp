/*
 * Starts the scale punches on the electric child and schedules the wisp's own destruction; without
 * that child it only waits out its lifetime.
 */
#include "game/skills/area/Skill_Wisp.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr engine::Vec3 kPulse{12, 12, 12};
constexpr float kPulseTime = 1; // s
constexpr int kPulses = 10;
} // namespace

void Skill_Wisp::Start() {
    if (engine::Entity* e = electric.Get())
        engine::Tweens::PunchScale(e, kPulse, kPulseTime, 0, 0).SetLoops(kPulses);
    world().Destroy(&entity(), timedestroy);
}

} // namespace game
