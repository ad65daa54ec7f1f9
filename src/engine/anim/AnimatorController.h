#pragma once
// A small state machine asset: parameters, states with lengths, transitions, timed events and
// per-state tracks. Content code builds one per template at start-up and shares it (shared_ptr)
// between every copy of the template; it must not change once animators play it.
//
// Build order: parameters, then states, then events, tracks and transitions that name them.
// Unknown names assert, log once and fail safe (a transition with a bad condition never fires).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Entity;

enum class AnimatorParameterType : uint8_t { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// How a condition tests its parameter.
enum class AnimatorConditionMode : uint8_t {
    If,       ///< trigger set, or bool true
    IfNot,    ///< bool false
    Greater,  ///< float or int above the threshold
    Less,     ///< float or int below the threshold
    Equals,   ///< int equal to the threshold
    NotEqual, ///< int not equal to the threshold
};

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1; ///< -1: from any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    /// Also waits for the state's normalized time to reach `exitTime`. In a looping state an exit
    /// time below 1 is met each time a loop passes it; otherwise once the time has reached it.
    bool hasExitTime = false;
    float exitTime = 1;
    /// Any-state transitions only: may re-enter the state already playing (off by default, so a
    /// held bool does not restart the state every frame).
    bool canTransitionToSelf = false;
    bool valid = true; ///< false after a build error: never fires
};

/// Called every frame while its state plays, with the state's normalized time: for looping states
/// the time into the current loop, in [0, 1); otherwise clamped to [0, 1].
using AnimatorTrack = std::function<void(Entity&, float normalizedTime)>;
/// Called when a state is entered or left.
using AnimatorHook = std::function<void(Entity&)>;

struct AnimatorEvent {
    double seconds = 0; ///< into the state
    std::string operation;
};

struct AnimatorState {
    std::string name;
    float length = 1; ///< seconds at speed 1
    bool loop = false;
    float speed = 1;         ///< multiplier on top of the animator's speed
    int speedParameter = -1; ///< float parameter multiplying the speed, or -1
    AnimatorTrack track;
    /// Runs after `track` and changes only what is drawn (sprite looks, a drawn child's pose): no
    /// game code may read what it writes, so a world that draws nothing skips it.
    AnimatorTrack pictureTrack;
    AnimatorHook onEnter, onExit;
    std::vector<AnimatorEvent> events; ///< in time order
    std::vector<int> transitions;      ///< from this state, in the order added
};

class AnimatorController;

/// Adds conditions to the transition just added; holds its controller by pointer, use at once.
class AnimatorTransitionBuilder {
  public:
    AnimatorTransitionBuilder(AnimatorController* controller, int index)
        : m_controller(controller), m_index(index) {}
    AnimatorTransitionBuilder& When(std::string_view parameter, AnimatorConditionMode mode,
                                    float threshold = 0);
    AnimatorTransitionBuilder& WhenTrigger(std::string_view trigger) {
        return When(trigger, AnimatorConditionMode::If);
    }
    AnimatorTransitionBuilder& WhenBool(std::string_view name, bool value) {
        return When(name, value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot);
    }
    AnimatorTransitionBuilder& WhenGreater(std::string_view name, float v) {
        return When(name, AnimatorConditionMode::Greater, v);
    }
    AnimatorTransitionBuilder& WhenLess(std::string_view name, float v) {
        return When(name, AnimatorConditionMode::Less, v);
    }
    AnimatorTransitionBuilder& WhenEquals(std::string_view name, int v) {
        return When(name, AnimatorConditionMode::Equals, static_cast<float>(v));
    }
    AnimatorTransitionBuilder& WhenNotEqual(std::string_view name, int v) {
        return When(name, AnimatorConditionMode::NotEqual, static_cast<float>(v));
    }
    /// Waits for the source state's normalized time (see AnimatorTransition::exitTime).
    AnimatorTransitionBuilder& ExitTime(float normalizedTime);
    AnimatorTransitionBuilder& CanTransitionToSelf(bool allow = true);

  private:
    AnimatorController* m_controller;
    int m_index;
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = "") : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    // ---- parameters (each returns its index) ----
    int AddTrigger(std::string name);
    int AddBool(std::string name, bool defaultValue = false);
    int AddFloat(std::string name, float defaultValue = 0);
    int AddInt(std::string name, int defaultValue = 0);
    /// -1 when there is none.
    int ParameterIndex(std::string_view name) const;
    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }

    // ---- states ----
    /// A state of `lengthSeconds`; the first one added is the default state. Returns its index.
    int AddState(std::string name, float lengthSeconds, bool loop = false, float speed = 1);
    void SetDefaultState(std::string_view state);
    int DefaultState() const { return m_default; }
    /// -1 when there is none.
    int StateIndex(std::string_view name) const;
    const AnimatorState& State(int index) const { return m_states[index]; }
    int StateCount() const { return static_cast<int>(m_states.size()); }
    /// The state's speed is also multiplied by this float parameter.
    void SetSpeedParameter(std::string_view state, std::string_view floatParameter);
    void SetTrack(std::string_view state, AnimatorTrack track);
    /// See AnimatorState::pictureTrack.
    void SetPictureTrack(std::string_view state, AnimatorTrack track);
    void SetOnEnter(std::string_view state, AnimatorHook hook);
    void SetOnExit(std::string_view state, AnimatorHook hook);

    // ---- events ----
    /// When playback of `state` crosses `normalizedTime` (0..1), the animator calls
    /// CallOperation(operation) on its object's components, stopping at the first that handles it.
    void AddEvent(std::string_view state, float normalizedTime, std::string operation);
    void AddEventAtSeconds(std::string_view state, float seconds, std::string operation);

    // ---- transitions (checked any-state first, then the state's own, each in the order added) ----
    AnimatorTransitionBuilder AddTransition(std::string_view from, std::string_view to);
    AnimatorTransitionBuilder AddAnyStateTransition(std::string_view to);
    const AnimatorTransition& Transition(int index) const { return m_transitions[index]; }
    const std::vector<int>& AnyStateTransitions() const { return m_anyState; }

  private:
    friend class AnimatorTransitionBuilder;
    int AddParameter(AnimatorParameter p);
    AnimatorState* Find(std::string_view state, const char* what);
    AnimatorTransitionBuilder AddTransitionFrom(int from, std::string_view to);

    std::string m_name;
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_transitions;
    std::vector<int> m_anyState;
    int m_default = -1;
};

} // namespace engine
