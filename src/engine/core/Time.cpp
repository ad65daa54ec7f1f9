/*
 * Forwards to the clocks of the current world, so a world must exist before these are called.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

float Time::DeltaTime() {
    return World::Current()->time().deltaTime;
}
float Time::TimeScale() {
    return World::Current()->time().timeScale;
}
// A negative scale is stored as 0. The running frame's deltaTime is already computed and keeps its
// value.
void Time::SetTimeScale(float scale) {
    World::Current()->time().timeScale = scale < 0 ? 0 : scale;
}
float Time::FixedDeltaTime() {
    return World::Current()->time().fixedDeltaTime;
}
float Time::UnscaledDeltaTime() {
    return World::Current()->time().unscaledDeltaTime;
}
double Time::GameTime() {
    return World::Current()->time().time;
}
double Time::RealTime() {
    return World::Current()->time().realTime;
}
long long Time::FrameCount() {
    return World::Current()->time().frameCount;
}

} // namespace engine
