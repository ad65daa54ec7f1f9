/*
 * Implements what a component does through its owner's world: switching on and off, and starting
 * or ending routines and timed calls in the scheduler. The component keeps the ids it receives, so
 * its destructor and the stop-all calls can end that work. The wait types hand a suspended
 * routine's slot to the current world's scheduler with the condition for waking it.
 */
#include "engine/core/Component.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    World* w = m_owner ? &m_owner->world() : nullptr;
    if (!w) return;
    for (RoutineId id : m_routines)
        w->scheduler().StopRoutine(id);
    for (TimedId id : m_timed)
        w->scheduler().CancelTimed(id);
}

Transform& Component::transform() const {
    return m_owner->transform;
}
World& Component::world() const {
    return m_owner->world();
}

bool Component::IsLive() const {
    return m_enabled && m_owner && m_owner->IsActiveInTree();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The flag has changed by now even when no callback follows.
    if (!m_owner || !m_owner->IsActiveInTree() || !m_created) return;
    World& w = world();
    if (enabled) {
        if (m_doomed) return;
        OnActivate();
        // OnActivate may have disabled this component, deactivated its object or already made it
        // live, so all three are tested again.
        if (m_enabled && m_owner->IsActiveInTree() && !m_live) w.MakeLive(this);
    } else {
        if (m_live) w.MakeDead(this);
        OnDeactivate();
    }
}

template <class Id, class Alive> static void Prune(std::vector<Id>& ids, Alive alive) {
    // The bit test passes for 16, 32, 64 and so on; 20 & 19 is 16, so a list of 20 is left alone.
    // This keeps the cost of sweeping out dead ids low as the list grows.
    if (ids.size() < 16 || (ids.size() & (ids.size() - 1)) != 0) return; // at powers of two only
    std::erase_if(ids, [&](const Id& id) { return !alive(id); });
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!m_owner || !m_owner->IsActiveInTree() || m_doomed) return {};
    Scheduler& s = world().scheduler();
    Prune(m_routines, [&](RoutineId id) { return s.IsAlive(id); });
    RoutineId id = s.StartRoutine(this, std::move(routine));
    // The routine has already run to its first wait, so it may be over and need no tracking.
    if (s.IsAlive(id)) m_routines.push_back(id);
    return id;
}

void Component::StopRoutine(RoutineId id) {
    if (m_owner) world().scheduler().StopRoutine(id);
}

void Component::StopAllRoutines() {
    if (!m_owner) return;
    Scheduler& s = world().scheduler();
    std::vector<RoutineId> ids;
    // Emptying the member first means the loop walks a list that code run by a stop cannot change.
    ids.swap(m_routines);
    for (RoutineId id : ids)
        s.StopRoutine(id);
}

TimedId Component::After(std::function<void()> fn, float delay) {
    Scheduler& s = world().scheduler();
    Prune(m_timed, [&](TimedId id) { return s.IsAlive(id); });
    // A negative delay counts as 0, and the -1 stands where a repeating call passes its positive
    // step.
    TimedId id = s.AddTimed(this, std::move(fn), world().time().time + std::max(0.0f, delay), -1);
    m_timed.push_back(id);
    return id;
}

TimedId Component::Every(std::function<void()> fn, float firstDelay, float interval) {
    Scheduler& s = world().scheduler();
    Prune(m_timed, [&](TimedId id) { return s.IsAlive(id); });
    double step = interval > 0 ? interval : 1e-6;
    double now = world().time().time;
    bool atOnce = firstDelay <= 0;
    // At time 10 with interval 2, a first delay of 0 calls fn now and next at 12, while 0.5 makes
    // the first call due at 10.5. The id is stored before fn runs, so CancelTimed() inside fn
    // reaches this timer too.
    TimedId id = s.AddTimed(this, fn, now + (atOnce ? step : firstDelay), step);
    m_timed.push_back(id);
    if (atOnce) fn();
    return id;
}

void Component::CancelTimed(TimedId id) {
    if (m_owner) world().scheduler().CancelTimed(id);
}

void Component::CancelTimed() {
    if (!m_owner) return;
    for (TimedId id : m_timed)
        world().scheduler().CancelTimed(id);
    m_timed.clear();
}

// ---- routine waits ----

void WaitSeconds::await_suspend(Routine::Handle h) const {
    World* w = World::Current();
    w->scheduler().WaitUntilGameTime(h.promise().slot, w->time().time + seconds);
}

void WaitUntilGameTime::await_suspend(Routine::Handle h) const {
    World::Current()->scheduler().WaitUntilGameTime(h.promise().slot, time);
}

void WaitFrame::await_suspend(Routine::Handle h) const {
    World::Current()->scheduler().WaitNextFrame(h.promise().slot);
}

void WaitRealMs::await_suspend(Routine::Handle h) const {
    World* w = World::Current();
    // The division by 1000.0 turns milliseconds into fractional seconds: 250 becomes 0.25.
    w->scheduler().WaitUntilRealTime(h.promise().slot, w->time().realTime + ms / 1000.0);
}

} // namespace engine
