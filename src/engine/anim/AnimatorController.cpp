/*
 * Collects the parameters, states and transitions that an Animator plays. Names are resolved to
 * indices while building, so playback follows numbers into append-only lists; parameters and
 * states must therefore be added before anything that names them. Transitions sit in one list, and
 * each state, or the any-state list, holds indices into it in the order of their priority. A
 * building mistake is reported and then either ignored or turned into a transition marked invalid,
 * so the remaining calls can go on.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Stops a build with asserts enabled; where they are compiled out, the mistake is logged once per
// key and building continues.
void BuildError(const std::string& key, const std::string& msg) {
    assert(!"animator controller build error");
    log::WarnOnce("anim.build." + key, "AnimatorController: " + msg);
}

// Ties each type to the modes that read its stored field: If and IfNot test the flag, Equals and
// NotEqual the integer. A float therefore offers only Greater and Less, and a trigger can be
// tested only for being set.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    switch (type) {
    case AnimatorParameterType::Trigger:
        return mode == AnimatorConditionMode::If;
    case AnimatorParameterType::Bool:
        return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Float:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    case AnimatorParameterType::Int:
        return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    }
    return false;
}
} // namespace

// ---------------------------------------------------------------- parameters

int AnimatorController::AddParameter(AnimatorParameter p) {
    // The first definition wins: a duplicate returns its index and drops the new type and default.
    if (int existing = ParameterIndex(p.name); existing >= 0) {
        BuildError(m_name + ".param." + p.name, m_name + ": parameter '" + p.name + "' added twice");
        return existing;
    }
    m_parameters.push_back(std::move(p));
    return static_cast<int>(m_parameters.size()) - 1;
}

int AnimatorController::AddTrigger(std::string name) {
    return AddParameter({std::move(name), AnimatorParameterType::Trigger});
}

int AnimatorController::AddBool(std::string name, bool defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Bool};
    p.defaultBool = defaultValue;
    return AddParameter(std::move(p));
}

int AnimatorController::AddFloat(std::string name, float defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Float};
    p.defaultFloat = defaultValue;
    return AddParameter(std::move(p));
}

int AnimatorController::AddInt(std::string name, int defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Int};
    p.defaultInt = defaultValue;
    return AddParameter(std::move(p));
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    // A linear scan by exact name. The Animator's setters and getters come through here at run
    // time as well.
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- states

int AnimatorController::AddState(std::string name, float lengthSeconds, bool loop, float speed) {
    // As with parameters, a repeated name returns the first state and ignores the new length, loop
    // flag and speed.
    if (int existing = StateIndex(name); existing >= 0) {
        BuildError(m_name + ".state." + name, m_name + ": state '" + name + "' added twice");
        return existing;
    }
    AnimatorState s;
    s.name = std::move(name);
    s.length = std::max(0.0f, lengthSeconds);
    // Looping code divides by the length, so a state of length 0, including one clamped from a
    // negative value, is stored as non-looping.
    s.loop = loop && s.length > 0;
    s.speed = speed;
    m_states.push_back(std::move(s));
    // The first state added becomes the default until SetDefaultState picks another.
    if (m_default < 0) m_default = 0;
    return static_cast<int>(m_states.size()) - 1;
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer goes into m_states, so it must not be kept across an AddState, which may move the
// elements. `what` names the calling method in the error.
AnimatorState* AnimatorController::Find(std::string_view state, const char* what) {
    int index = StateIndex(state);
    if (index >= 0) return &m_states[index];
    BuildError(m_name + "." + what + "." + std::string(state),
               m_name + ": " + what + " names unknown state '" + std::string(state) + "'");
    return nullptr;
}

void AnimatorController::SetDefaultState(std::string_view state) {
    // An unknown name is reported by Find and leaves the previous default in place.
    if (Find(state, "SetDefaultState")) m_default = StateIndex(state);
}

void AnimatorController::SetSpeedParameter(std::string_view state, std::string_view floatParameter) {
    AnimatorState* s = Find(state, "SetSpeedParameter");
    if (!s) return;
    int p = ParameterIndex(floatParameter);
    // The Animator multiplies by the value's float field, so another type would supply a number
    // its setter does not write. On failure the state keeps the speed parameter it had.
    if (p < 0 || m_parameters[p].type != AnimatorParameterType::Float) {
        BuildError(m_name + ".speed." + std::string(floatParameter), m_name + ": speed parameter '" +
                                                                         std::string(floatParameter) +
                                                                         "' is not a float parameter");
        return;
    }
    s->speedParameter = p;
}

void AnimatorController::SetTrack(std::string_view state, AnimatorTrack track) {
    // A state has one track of each kind and one hook of each kind; setting it again replaces the
    // earlier one.
    if (AnimatorState* s = Find(state, "SetTrack")) s->track = std::move(track);
}

void AnimatorController::SetPictureTrack(std::string_view state, AnimatorTrack track) {
    if (AnimatorState* s = Find(state, "SetPictureTrack")) s->pictureTrack = std::move(track);
}

void AnimatorController::SetOnEnter(std::string_view state, AnimatorHook hook) {
    if (AnimatorState* s = Find(state, "SetOnEnter")) s->onEnter = std::move(hook);
}

void AnimatorController::SetOnExit(std::string_view state, AnimatorHook hook) {
    if (AnimatorState* s = Find(state, "SetOnExit")) s->onExit = std::move(hook);
}

// ---------------------------------------------------------------- events

void AnimatorController::AddEvent(std::string_view state, float normalizedTime, std::string operation) {
    AnimatorState* s = Find(state, "AddEvent");
    // The fraction is turned into seconds here: 0.25 of a 2 s state is stored as 0.5. In a state
    // of length 0 the result is always 0.
    if (s) AddEventAtSeconds(state, std::clamp(normalizedTime, 0.0f, 1.0f) * s->length, std::move(operation));
}

void AnimatorController::AddEventAtSeconds(std::string_view state, float seconds, std::string operation) {
    AnimatorState* s = Find(state, "AddEventAtSeconds");
    if (!s) return;
    // Times outside the state are pulled to its ends: 5 s in a 2 s state becomes 2 s, so the event
    // fires at the end instead of being lost.
    AnimatorEvent ev{std::clamp<double>(seconds, 0.0, s->length), std::move(operation)};
    // Keeps events sorted by time, the order in which FireEvents calls them within a loop.
    // upper_bound inserts after equal times, so events at the same moment fire in the order they
    // were added.
    auto at = std::upper_bound(s->events.begin(), s->events.end(), ev.seconds,
                               [](double t, const AnimatorEvent& e) { return t < e.seconds; });
    s->events.insert(at, std::move(ev));
}

// ---------------------------------------------------------------- transitions

AnimatorTransitionBuilder AnimatorController::AddTransitionFrom(int from, std::string_view to) {
    AnimatorTransition t;
    t.from = from;
    t.to = StateIndex(to);
    if (t.to < 0) {
        // Called only for its error report; the lookup above has already failed.
        Find(to, "AddTransition");
        t.valid = false;
    }
    // Stored even when invalid, so the returned builder has an entry to write to; ConditionsHold
    // rejects it.
    m_transitions.push_back(std::move(t));
    int index = static_cast<int>(m_transitions.size()) - 1;
    // A negative source means any state. Appending makes earlier transitions take precedence over
    // later ones.
    if (from < 0)
        m_anyState.push_back(index);
    else
        m_states[from].transitions.push_back(index);
    return {this, index};
}

AnimatorTransitionBuilder AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    int source = StateIndex(from);
    if (source < 0) {
        Find(from, "AddTransition");
        // With no source state this entry joins neither a state's list nor the any-state list, so
        // playback does not look at it.
        m_transitions.push_back({});
        m_transitions.back().valid = false; // kept so the builder has something to write to
        return {this, static_cast<int>(m_transitions.size()) - 1};
    }
    return AddTransitionFrom(source, to);
}

AnimatorTransitionBuilder AnimatorController::AddAnyStateTransition(std::string_view to) {
    return AddTransitionFrom(-1, to);
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::When(std::string_view parameter,
                                                           AnimatorConditionMode mode, float threshold) {
    // Looked up by index on each call because adding more transitions may move the vector's
    // elements; a builder kept meanwhile still finds its entry.
    AnimatorTransition& t = m_controller->m_transitions[m_index];
    int p = m_controller->ParameterIndex(parameter);
    if (p < 0 || !ModeFits(m_controller->m_parameters[p].type, mode)) {
        BuildError(m_controller->m_name + ".cond." + std::string(parameter),
                   m_controller->m_name + ": condition on '" + std::string(parameter) +
                       "' names no parameter of a type that fits; the transition never fires");
        // Disables the whole transition; dropping just the bad condition would let it fire on the
        // remaining ones alone.
        t.valid = false;
        return *this;
    }
    t.conditions.push_back({p, mode, threshold});
    return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::ExitTime(float normalizedTime) {
    AnimatorTransition& t = m_controller->m_transitions[m_index];
    t.hasExitTime = true;
    // Only negative values are clamped. Values above 1 count loops of a looping state: 2.5 means
    // halfway through the third.
    t.exitTime = std::max(0.0f, normalizedTime);
    return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::CanTransitionToSelf(bool allow) {
    // TryTransition reads this flag only for any-state transitions; one added from a state to
    // itself is taken regardless.
    m_controller->m_transitions[m_index].canTransitionToSelf = allow;
    return *this;
}

} // namespace engine
