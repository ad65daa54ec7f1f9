#pragma once
// Plays an AnimatorController on its object. The AnimatorSystem advances it at frame step 6 with
// game time, so time scale 0 freezes it and 2 doubles it.
//
// Each advance: (1) the first transition whose conditions hold is taken (triggers it tests are
// consumed; triggers latch until a transition consumes them or they are reset); (2) the state's
// time moves by dt x speed x state speed (x its speed parameter), and every event whose time is
// crossed fires once, per loop for looping states, an event at 0 on entering the state; (3) the
// state's track gets the normalized time, then its picture track (unless the world draws nothing).
// Events, tracks and hooks may deactivate or destroy the object, swap the controller or Play another
// state: the advance stops there.
//
// Copies of the object copy the parameter values and the state being played. Deactivating the
// object leaves the state (its exit hook runs) and resets the parameters, so a pooled copy starts
// over in the default state; set `keepStateOnDeactivate` to keep both instead.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Entity.h"

namespace engine {

class Animator : public Behaviour<Animator> {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Playback speed multiplier; 0 holds the pose (negative counts as 0).
    float speed = 1;
    /// Keep state and parameters while the object is inactive.
    bool keepStateOnDeactivate = false;

    /// Swaps the controller: the current state's exit hook runs, the parameters take the new
    /// controller's defaults and its default state is entered at the next advance.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }

    // Parameters by name. An unknown name, or one of another type, logs once and is ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// Enters `state` now at `normalizedTime` (restarting it if it is the current one): the old
    /// state's exit hook and the new one's enter hook run inside this call; its events at or after
    /// `normalizedTime` fire from the next advance. An unknown name logs once and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);

    /// The state playing (the default state before the first advance); empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    /// Time in the state over its length. Looping states count up through their loops (2.25 is a
    /// quarter into the third loop); others stop at 1.
    float NormalizedTime() const;
    /// Seconds of (speed-scaled) playback since the state was entered.
    float StateTime() const { return static_cast<float>(m_time); }

    /// Advances by `dt` game seconds. The AnimatorSystem calls it; tests may too. Without `pictures`
    /// the states' picture tracks are skipped.
    void Advance(float dt, bool pictures = true);

    void OnCreate() override { m_created = true; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

  private:
    friend class AnimatorSystem;
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    int CurrentOrDefault() const;
    void ResetValues();
    Value* Param(std::string_view name, AnimatorParameterType type);
    const Value* Param(std::string_view name, AnimatorParameterType type) const;
    void EnterState(int index, float normalizedTime);
    bool TryTransition(const AnimatorController& ctrl);
    bool ConditionsHold(const AnimatorController& ctrl, const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorState& state, float exitTime) const;
    bool FireEvents(const AnimatorState& state, double from, double to, bool includeFrom);
    void CallEvent(const std::string& operation);
    bool Interrupted(const AnimatorController* ctrl, uint32_t serial) const;
    void Register();
    void Unregister();

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<Value> m_values;
    int m_state = -1;          // -1: the default state, not entered yet
    bool m_needsEnter = false; // chosen but its enter hook has not run (object not created yet)
    double m_time = 0;         // seconds into the state
    double m_windowFrom = 0;   // last advance's time window, for exit times
    double m_windowTo = 0;
    bool m_fresh = true;   // the next window includes its start (events at the entry time)
    uint32_t m_serial = 0; // bumps on every state entry and controller swap
    Runtime<bool> m_created;
    Runtime<int> m_slot; // 1 + index in the AnimatorSystem, 0 when not registered
};

} // namespace engine
