/*
 * Runs one controller's state machine for one object. Advance enters a pending state, tries one
 * transition, moves the time, fires the events crossed and then calls the tracks. Hooks, events
 * and tracks are outside code that may call back into the animator, so state is committed before
 * they run, and Interrupted is checked before work continues on the old state. The serial number
 * exposes re-entry, while local shared pointers keep a replaced controller alive. Activation only
 * registers with the AnimatorSystem; the default state is entered at the next Advance.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A looping state this short cannot fire every loop of a long frame; the rest are skipped.
constexpr long long kMaxLoopsPerAdvance = 256;

// Keeps an exception from a hook, event or track from escaping into the frame loop: it is logged
// and the caller carries on as if the callback had returned.
template <class Fn> void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        log::Error(std::string("animator ") + what + " threw: " + ex.what());
    } catch (...) {
        log::Error(std::string("animator ") + what + " threw");
    }
}

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::Trigger:
        return "trigger";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    }
    return "?";
}
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : m_controller(std::move(controller)) {
    // Filling the values now lets parameters be set before the object is created or first
    // advanced.
    ResetValues();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Setting the same controller again is a no-op: state, time and parameters all stay.
    if (controller == m_controller) return;
    std::shared_ptr<const AnimatorController> old = m_controller; // alive through its exit hook
    // A state still waiting for its enter hook does not count as left, so an exit hook does not
    // run without the matching enter.
    int leaving = m_state >= 0 && !m_needsEnter ? m_state : -1;
    m_controller = std::move(controller);
    m_state = -1;
    m_needsEnter = false;
    m_time = m_windowFrom = m_windowTo = 0;
    m_fresh = true;
    // An Advance or EnterState further up the call stack compares this number and stops, even if
    // the hook restores the old controller.
    ++m_serial;
    ResetValues();
    // Runs last, when the animator is already consistent with the new controller, so the hook may
    // itself call Play or set parameters.
    if (leaving >= 0 && m_created && old->State(leaving).onExit)
        Guarded("exit hook", [&] { old->State(leaving).onExit(entity()); });
}

// Keeps m_values parallel to the controller's parameter list; conditions and speed parameters
// index it directly.
void Animator::ResetValues() {
    m_values.clear();
    if (!m_controller) return;
    for (const AnimatorParameter& p : m_controller->Parameters()) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // Only a Bool takes its default flag; a trigger starts unset whatever defaultBool holds.
        v.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
        m_values.push_back(v);
    }
}

// ---------------------------------------------------------------- parameters

const Animator::Value* Animator::Param(std::string_view name, AnimatorParameterType type) const {
    // The range check matters when a parameter was added to the controller after the values were
    // filled: it has an index but no value until Advance refills them.
    int index = m_controller ? m_controller->ParameterIndex(name) : -1;
    if (index < 0 || index >= static_cast<int>(m_values.size()) ||
        m_controller->Parameters()[index].type != type) {
        std::string ctrl = m_controller ? m_controller->Name() : std::string("(none)");
        log::WarnOnce("anim.param." + ctrl + "." + std::string(name),
                      "Animator: controller " + ctrl + " has no " + TypeName(type) + " parameter '" +
                          std::string(name) + "'");
        return nullptr;
    }
    return &m_values[index];
}

Animator::Value* Animator::Param(std::string_view name, AnimatorParameterType type) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Param(name, type));
}

// A trigger is a flag, not a count: set twice before a transition consumes it, it still fires
// once.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Param(name, AnimatorParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Param(name, AnimatorParameterType::Trigger)) v->b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Param(name, AnimatorParameterType::Trigger);
    return v && v->b;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Param(name, AnimatorParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Param(name, AnimatorParameterType::Bool);
    return v && v->b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Param(name, AnimatorParameterType::Float)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Param(name, AnimatorParameterType::Float);
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Param(name, AnimatorParameterType::Int)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Param(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}

// ---------------------------------------------------------------- states

int Animator::CurrentOrDefault() const {
    // Returns -1 when nothing can play; otherwise an animator not yet advanced already reports the
    // default state.
    if (!m_controller || m_controller->StateCount() == 0) return -1;
    return m_state >= 0 ? m_state : m_controller->DefaultState();
}

const std::string& Animator::CurrentStateName() const {
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    static const std::string kNone;
    int s = CurrentOrDefault();
    return s >= 0 ? m_controller->State(s).name : kNone;
}

float Animator::NormalizedTime() const {
    int s = CurrentOrDefault();
    if (s < 0 || m_state < 0) return 0;
    const AnimatorState& st = m_controller->State(s);
    if (st.length <= 0) return 1;
    double n = m_time / st.length;
    // With 4.5 s played of a 2 s state, a loop reports 2.25 and a non-looping state reports 1.
    return static_cast<float>(st.loop ? n : std::min(n, 1.0));
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int index = m_controller ? m_controller->StateIndex(state) : -1;
    if (index < 0) {
        std::string ctrl = m_controller ? m_controller->Name() : std::string("(none)");
        log::WarnOnce("anim.play." + ctrl + "." + std::string(state),
                      "Animator::Play: controller " + ctrl + " has no state '" + std::string(state) + "'");
        return;
    }
    // Bypasses conditions and leaves triggers set, so a transition testing one may still fire at
    // the next Advance.
    EnterState(index, normalizedTime);
}

void Animator::EnterState(int index, float normalizedTime) {
    // The exit hook can swap the controller, and `st` refers into it, so this copy keeps it alive
    // to the end.
    std::shared_ptr<const AnimatorController> ctrl = m_controller;
    int leaving = m_state >= 0 && !m_needsEnter ? m_state : -1;
    const AnimatorState& st = ctrl->State(index);
    m_state = index;
    // Starting at 0.5 in a 3 s state gives 1.5 s. Looping states may start beyond their first
    // loop; others are capped at the length by the next line.
    m_time = std::max(0.0f, normalizedTime) * static_cast<double>(st.length);
    if (!st.loop) m_time = std::min<double>(m_time, st.length);
    // An empty window at the entry time stops exit-time tests from seeing the previous state's
    // last advance.
    m_windowFrom = m_windowTo = m_time;
    m_fresh = true;
    m_needsEnter = true; // also stops a nested Play from running the old exit hook again
    uint32_t serial = ++m_serial;
    // Before creation the choice is only recorded; m_needsEnter makes the first Advance enter it
    // again, this time with its hook.
    if (!m_created) return;
    if (leaving >= 0 && ctrl->State(leaving).onExit) {
        Guarded("exit hook", [&] { ctrl->State(leaving).onExit(entity()); });
        // If the exit hook called Play, that nested entry has won, and finishing this one would
        // run the wrong enter hook.
        if (Interrupted(ctrl.get(), serial)) return;
    }
    // Cleared before the enter hook so that a Play made inside it sees this state as entered and
    // runs its exit hook.
    m_needsEnter = false;
    if (st.onEnter) Guarded("enter hook", [&] { st.onEnter(entity()); });
}

bool Animator::Interrupted(const AnimatorController* ctrl, uint32_t serial) const {
    // The serial is needed besides the pointer because Play may re-enter the same state of the
    // same controller.
    return m_controller.get() != ctrl || m_serial != serial || !IsLive();
}

// ---------------------------------------------------------------- advancing

void Animator::Advance(float dt, bool pictures) {
    std::shared_ptr<const AnimatorController> ctrl = m_controller; // alive while its events run
    if (!ctrl || ctrl->StateCount() == 0 || !m_created) return;
    // A changed parameter count puts all values back to their defaults, not just the new ones,
    // since the code below indexes them by parameter number.
    if (m_values.size() != ctrl->Parameters().size()) ResetValues();
    // A state must be current before transitions are tested, because TryTransition reads that
    // state's list.
    if (m_state < 0)
        EnterState(ctrl->DefaultState(), 0);
    else if (m_needsEnter)
        EnterState(m_state, static_cast<float>(NormalizedTime()));
    // Passing the current serial is deliberate: a hook that called Play merely changed which state
    // is advanced, so only a swapped controller or an object no longer live ends the advance here.
    if (Interrupted(ctrl.get(), m_serial)) return;

    // At most one transition is taken per advance, and the state it enters receives the full dt.
    // Exit times are judged on the previous advance's window, as time has not moved yet.
    if (TryTransition(*ctrl) && Interrupted(ctrl.get(), m_serial)) return;
    // Taken after the transition so that its own entry is not mistaken for an interruption below.
    uint32_t serial = m_serial;

    const AnimatorState& st = ctrl->State(m_state);
    double rate = static_cast<double>(speed) * st.speed;
    if (st.speedParameter >= 0) rate *= m_values[st.speedParameter].f;
    // Factors multiply before the clamp: speed 2, state speed 0.5 and a parameter of -1 give -1,
    // which holds the pose instead of playing backwards.
    rate = std::max(0.0, rate);
    double from = m_time;
    double to = from + std::max(0.0f, dt) * rate;
    if (!st.loop) to = std::min<double>(to, st.length);
    bool includeFrom = m_fresh;
    // Cleared before events run, so that a Play inside one can set it again for its own first
    // window.
    m_fresh = false;
    // Time is stored before events fire; stored afterwards, it would overwrite the time of a state
    // that an event had just entered.
    m_time = to;
    m_windowFrom = from;
    m_windowTo = to;
    if (!FireEvents(st, from, to, includeFrom) || Interrupted(ctrl.get(), serial)) return;

    const bool picture = pictures && st.pictureTrack;
    if (!st.track && !picture) return;
    float phase = 1;
    if (st.length > 0) {
        double n = m_time / st.length;
        // At 4.5 s a 2 s loop has phase 0.25. A loop exactly at its length wraps to 0, while a
        // non-looping state holds 1, as does one of zero length.
        phase = static_cast<float>(st.loop ? n - std::floor(n) : std::min(n, 1.0));
    }
    if (st.track) {
        Guarded("track", [&] { st.track(entity(), phase); });
        if (Interrupted(ctrl.get(), serial)) return;
    }
    if (picture) Guarded("picture track", [&] { st.pictureTrack(entity(), phase); });
}

// Any-state transitions outrank the state's own, and within each list the first one added that
// holds wins.
bool Animator::TryTransition(const AnimatorController& ctrl) {
    const AnimatorTransition* chosen = nullptr;
    for (int index : ctrl.AnyStateTransitions()) {
        const AnimatorTransition& t = ctrl.Transition(index);
        // Without this, an any-state transition on a bool that stays true would restart its target
        // state at each advance.
        if (t.to == m_state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(ctrl, t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (int index : ctrl.State(m_state).transitions) {
            if (ConditionsHold(ctrl, ctrl.Transition(index))) {
                chosen = &ctrl.Transition(index);
                break;
            }
        }
    }
    if (!chosen) return false;
    // Only the chosen transition's triggers are consumed; others stay latched. Clearing them
    // before EnterState preserves a trigger that a hook sets anew.
    for (const AnimatorCondition& c : chosen->conditions)
        if (ctrl.Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
            m_values[c.parameter].b = false;
    EnterState(chosen->to, 0);
    return true;
}

// Conditions are joined by AND, so a valid transition with neither conditions nor an exit time
// holds at once.
bool Animator::ConditionsHold(const AnimatorController& ctrl, const AnimatorTransition& t) const {
    if (!t.valid || t.to < 0) return false;
    if (t.hasExitTime && !ExitTimeReached(ctrl.State(m_state), t.exitTime)) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = m_values[c.parameter];
        bool isInt = ctrl.Parameters()[c.parameter].type == AnimatorParameterType::Int;
        // Greater and Less share one float comparison for both number types; the equality modes
        // below read the integer directly.
        float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // The threshold is stored as a float, so it is rounded to the nearest integer: 2.6
            // matches 3.
            ok = v.i == static_cast<int>(std::lround(c.threshold));
            break;
        case AnimatorConditionMode::NotEqual:
            ok = v.i != static_cast<int>(std::lround(c.threshold));
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorState& st, float exitTime) const {
    if (st.length <= 0) return true;
    double exitSeconds = static_cast<double>(exitTime) * st.length;
    // These cases stay true once reached: exit time 2.5 on a 2 s loop holds from 5 s on. A
    // non-looping state stops at its length, so an exit time above 1 is not reached there.
    if (!st.loop || exitTime >= 1) return m_time >= exitSeconds;
    // Looping, below 1: only the advance that carried a loop past its exit time counts.
    double k = std::floor(m_windowTo / st.length);
    // Finds the latest exit point not after the window's end. For a 2 s loop with exit time 0.75,
    // the window 3.2 to 3.6 finds 3.5 and passes; the next, 3.6 to 4.2, first gets 5.5, steps back
    // to 3.5 and fails because that was already crossed.
    double last = k * st.length + exitSeconds;
    if (last > m_windowTo) last -= st.length;
    // A negative point belongs to a loop before entry and is rejected. The last clause lets exit
    // time 0 pass right after entering at 0, when the window is still empty.
    return last >= 0 && last <= m_windowTo && (last > m_windowFrom || (last == m_windowFrom && last == 0));
}

bool Animator::FireEvents(const AnimatorState& st, double from, double to, bool includeFrom) {
    if (st.events.empty()) return true;
    const AnimatorController* ctrl = m_controller.get();
    uint32_t serial = m_serial;
    // The window excludes its start and includes its end, so an event on the boundary of two
    // advances fires once. Only the first window after entry includes its start.
    auto due = [&](double t) { return (t > from || (includeFrom && t >= from)) && t <= to; };
    long long first = 0, last = 0;
    if (st.loop) {
        // Dividing is possible because AddState allows looping only for lengths above 0.
        first = static_cast<long long>(std::floor(from / st.length));
        last = static_cast<long long>(std::floor(to / st.length));
        first =
            std::max(first - 1, last - kMaxLoopsPerAdvance); // an event at the length ends the loop before
    }
    // A non-looping state makes a single pass with k = 0. For a 1 s loop and a window from 0 to
    // 1000, k starts at 744; the skipped events are dropped, not postponed, as the time has
    // already moved on.
    for (long long k = first; k <= last; ++k) {
        double base = static_cast<double>(k) * st.length;
        for (const AnimatorEvent& ev : st.events) {
            if (!due(base + ev.seconds)) continue;
            CallEvent(ev.operation);
            // The remaining events belong to a state that is no longer playing, so they are
            // dropped.
            if (Interrupted(ctrl, serial)) return false;
        }
    }
    return true;
}

void Animator::CallEvent(const std::string& operation) {
    const std::vector<Component*>& components = entity().Components();
    bool handled = false;
    // Re-read the size each time: an operation may add components.
    for (size_t i = 0; i < components.size() && !handled; ++i) {
        Component* c = components[i];
        // The first component that returns true ends the search. One that throws leaves `handled`
        // false, so the next component is still offered the operation.
        Guarded("event", [&] { handled = c->CallOperation(operation); });
    }
    if (!handled) {
        std::string ctrl = m_controller ? m_controller->Name() : std::string();
        log::WarnOnce("anim.event." + ctrl + "." + operation, "Animator: no component on '" + entity().name +
                                                                  "' handles event operation '" + operation +
                                                                  "'");
    }
}

// ---------------------------------------------------------------- registration

void Animator::OnActivate() {
    Register();
}

void Animator::OnDeactivate() {
    // Comes before the early return so that an inactive animator is unregistered even when it
    // keeps its state.
    Unregister();
    if (keepStateOnDeactivate) return;
    std::shared_ptr<const AnimatorController> ctrl = m_controller;
    int leaving = m_state >= 0 && !m_needsEnter ? m_state : -1;
    m_state = -1;
    m_needsEnter = false;
    m_time = m_windowFrom = m_windowTo = 0;
    m_fresh = true;
    ++m_serial;
    ResetValues();
    // Called after the reset, so the hook already sees the defaults and no state entered.
    if (leaving >= 0 && ctrl->State(leaving).onExit)
        Guarded("exit hook", [&] { ctrl->State(leaving).onExit(entity()); });
}

void Animator::OnDestroy() {
    Unregister();
}

void Animator::Register() {
    // A nonzero slot means already registered, so repeated activation does not register twice.
    if (m_slot != 0) return;
    AnimatorSystem* system = world().Service<AnimatorSystem>();
    if (!system) {
        log::WarnOnce("anim.nosystem", "Animator: no AnimatorSystem on the world; animators do not advance");
        return;
    }
    system->Register(*this);
}

void Animator::Unregister() {
    if (m_slot == 0) return;
    // The system may be absent from the world; the slot is cleared either way, and a second call
    // does nothing.
    if (AnimatorSystem* system = world().Service<AnimatorSystem>()) system->Unregister(*this);
    m_slot = 0;
}

} // namespace engine
