/*
 * Links components to their object's active state and to the world's scheduler. Started routines
 * and delayed calls leave their ids in m_routines and m_invokes, so the bulk stop calls and the
 * destructor can end what is still pending. Those lists may also hold ids of finished work until
 * Prune drops them. The waits at the end register a suspending routine's slot with the current
 * world's scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    World* w = m_owner ? &m_owner->world() : nullptr;
    if (!w) return;
    // Calls made through the member function overloads hold a raw pointer to this component, so
    // they must not outlive it.
    for (RoutineId id : m_routines) w->scheduler().StopRoutine(id);
    for (InvokeId id : m_invokes) w->scheduler().CancelInvoke(id);
}

Transform& Component::transform() const { return m_owner->transform; }
World& Component::world() const { return m_owner->world(); }

bool Component::IsActiveAndEnabled() const { return m_enabled && m_owner && m_owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The new flag is kept, but the callbacks are left out while the object is inactive or Awake
    // has not run.
    if (!m_owner || !m_owner->ActiveInHierarchy() || !m_awoken) return;
    World& w = world();
    if (enabled) {
        OnEnable();
        // OnEnable can disable the component, deactivate its object or make it live, so the state
        // is tested again.
        if (m_enabled && m_owner->ActiveInHierarchy() && !m_live) w.MakeLive(this);
    } else {
        if (m_live) w.MakeDead(this);
        OnDisable();
    }
}

// Drops ids whose work has ended. n & (n - 1) is 0 for 16 and 32 but 16 for 17, so the list is not
// scanned on every addition.
template <class Id, class Alive>
static void Prune(std::vector<Id>& ids, Alive alive) {
    if (ids.size() < 16 || (ids.size() & (ids.size() - 1)) != 0) return; // at powers of two only
    std::erase_if(ids, [&](const Id& id) { return !alive(id); });
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!m_owner || !m_owner->ActiveInHierarchy()) return {};
    Scheduler& s = world().scheduler();
    Prune(m_routines, [&](RoutineId id) { return s.IsAlive(id); });
    RoutineId id = s.StartRoutine(this, std::move(routine));
    // A routine may finish before its first wait, and then there is nothing to remember.
    if (s.IsAlive(id)) m_routines.push_back(id);
    return id;
}

void Component::StopCoroutine(RoutineId id) {
    if (m_owner) world().scheduler().StopRoutine(id);
}

void Component::StopAllCoroutines() {
    if (!m_owner) return;
    Scheduler& s = world().scheduler();
    std::vector<RoutineId> ids;
    // Emptying the member first lets the loop walk a private list, even if stopping a routine
    // leads back into this component.
    ids.swap(m_routines);
    for (RoutineId id : ids) s.StopRoutine(id);
}

InvokeId Component::Invoke(std::function<void()> fn, float delay) {
    Scheduler& s = world().scheduler();
    Prune(m_invokes, [&](InvokeId id) { return s.IsAlive(id); });
    InvokeId id = s.AddInvoke(this, std::move(fn), world().time().time + std::max(0.0f, delay), -1);
    m_invokes.push_back(id);
    return id;
}

InvokeId Component::InvokeRepeating(std::function<void()> fn, float firstDelay, float interval) {
    Scheduler& s = world().scheduler();
    Prune(m_invokes, [&](InvokeId id) { return s.IsAlive(id); });
    // An interval of zero or less becomes a microsecond, which keeps it apart from the -1 that
    // Invoke passes for a single call.
    double step = interval > 0 ? interval : 1e-6;
    double now = world().time().time;
    bool atOnce = firstDelay <= 0;
    // At time 10 with interval 2, a first delay of 0 schedules 12 and calls now, while a first
    // delay of 1 schedules 11. `fn` is copied, not moved, because it may be called below.
    InvokeId id = s.AddInvoke(this, fn, now + (atOnce ? step : firstDelay), step);
    m_invokes.push_back(id);
    // Called last, when the id is already listed, so `fn` can end its own repetition with
    // CancelInvoke().
    if (atOnce) fn();
    return id;
}

void Component::CancelInvoke(InvokeId id) {
    if (m_owner) world().scheduler().CancelInvoke(id);
}

void Component::CancelInvoke() {
    if (!m_owner) return;
    for (InvokeId id : m_invokes) world().scheduler().CancelInvoke(id);
    m_invokes.clear();
}

// ---- routine waits ----

void WaitSeconds::await_suspend(Routine::Handle h) const {
    World* w = World::Current();
    w->scheduler().WaitUntilGameTime(h.promise().slot, w->time().time + seconds);
}

void WaitFrame::await_suspend(Routine::Handle h) const {
    World::Current()->scheduler().WaitNextFrame(h.promise().slot);
}

void WaitRealMs::await_suspend(Routine::Handle h) const {
    World* w = World::Current();
    w->scheduler().WaitUntilRealTime(h.promise().slot, w->time().realTime + ms / 1000.0);
}

} // namespace engine
