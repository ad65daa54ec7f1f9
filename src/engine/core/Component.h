#pragma once
// Components: behaviour attached to an Entity and called by the World at fixed moments.
//
// Calls, in frame order (see World.h): OnCreate once when the object first becomes active; OnActivate on
// every activation; Start once per instance before its first physics step or frame; PhysicsStep per
// 0.02 s physics step; contact callbacks after each step; Update per frame; AfterFrame after the frame;
// OnDeactivate on deactivation and before destruction; OnDestroy at the end of the frame it is destroyed.
//
// What a component may do inside any call: create, copy, activate, deactivate, take from or return to
// the pool, destroy (deferred to the end of the frame), start routines and delayed calls. Objects that
// become live during a pass join the next pass; ones deactivated or destroyed meanwhile are skipped.
// An object destroyed during a frame gets no later call in that frame but its OnDeactivate and
// OnDestroy; one that destroys itself in OnCreate (a second copy of a single-instance service) runs
// nothing else at all.
//
// Lifecycle overrides must be public so the engine can tell which calls a type needs.
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Entity;
class Transform;
class World;
class Shape;
class Contact;

/// Which calls a component type overrides: the frame lists, and contact dispatch skipping objects
/// nobody on which listens to a kind of contact.
enum CallbackBits : uint16_t {
    kCallUpdate = 1,
    kCallPhysicsStep = 2,
    kCallAfterFrame = 4,
    kCallSensorBegin = 8,
    kCallSensorStay = 16,
    kCallSensorEnd = 32,
    kCallContactBegin = 64,
    kCallContactStay = 128,
    kCallContactEnd = 256,
};

class Component : public Object {
  public:
    Component() = default;
    /// Copies carry field values only; engine bookkeeping starts fresh.
    Component(const Component& o) : Object(o), m_enabled(o.m_enabled), m_calls(o.m_calls) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Entity& entity() const { return *m_owner; }
    Transform& transform() const;
    World& world() const;

    bool Enabled() const { return m_enabled; }
    /// Enables or disables this component; calls OnActivate/OnDeactivate when its object is active.
    void SetEnabled(bool enabled);
    /// Enabled and on an active object.
    bool IsLive() const;
    /// Its object (or an ancestor), or this component alone, is to be destroyed at the end of this
    /// frame by a request made inside the frame or a creation call: from the request on it gets no
    /// creation, activation, start, frame, contact, timed or routine call, only OnDeactivate (if it
    /// was live) and OnDestroy (if it was created).
    bool IsBeingDestroyed() const { return m_doomed; }
    /// The calls its type overrides (CallbackBits), kept from when it joined an object, so that
    /// dispatch passes over the others without calling them.
    uint16_t CallsHeard() const { return m_calls; }

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void PhysicsStep() {}
    virtual void AfterFrame() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}
    virtual void OnSensorBegin(Shape&) {}
    virtual void OnSensorStay(Shape&) {}
    virtual void OnSensorEnd(Shape&) {}
    virtual void OnContactBegin(Contact&) {}
    virtual void OnContactStay(Contact&) {}
    virtual void OnContactEnd(Contact&) {}

    /// Calls a parameterless operation by name (animation events, data-driven buttons).
    /// Returns false when this component has no such operation.
    virtual bool CallOperation(std::string_view) { return false; }

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    /// Does nothing (and returns an empty id) when the object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    /// Stops every routine this component started.
    void StopAllRoutines();

    /// Calls `fn` once after `delay` seconds of game time.
    TimedId After(std::function<void()> fn, float delay);
    /// Calls `fn` every `interval` seconds of game time after `firstDelay`; a first delay of 0 calls it
    /// at once, inside this call. Repeating calls survive deactivation and end on destruction or cancel.
    TimedId Every(std::function<void()> fn, float firstDelay, float interval);
    template <class C> TimedId Every(void (C::*fn)(), float firstDelay, float interval) {
        C* self = static_cast<C*>(this);
        return Every([self, fn] { (self->*fn)(); }, firstDelay, interval);
    }
    template <class C> TimedId After(void (C::*fn)(), float delay) {
        C* self = static_cast<C*>(this);
        return After([self, fn] { (self->*fn)(); }, delay);
    }
    void CancelTimed(TimedId id);
    /// Cancels every delayed and repeating call of this component.
    void CancelTimed();

    template <class T> T* Get() const;

    /// A fresh copy with the same field values (references remapped by the cloner).
    virtual Component* CloneComponent() const = 0;
    virtual uint16_t CallbackMask() const = 0;
    virtual const std::type_info& TypeInfo() const = 0;

  private:
    friend class World;
    friend class Entity;
    friend class Cloner;

    Entity* m_owner = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_live = false; // enabled, created and on an active object
    bool m_startQueued = false;
    bool m_doomed = false;       // owner doomed, or this component's own removal requested
    bool m_removeQueued = false; // this component's own removal requested
    uint16_t m_calls = 0xFFFF;   // CallbackMask(), once attached
    int m_listIndex[3] = {-1, -1, -1};
    std::vector<RoutineId> m_routines;
    std::vector<TimedId> m_timed;
};

/// Base for concrete components: supplies copying, type identity and which calls the type overrides.
template <class T, class Base = Component> class Behaviour : public Base {
  public:
    using Base::Base;
    Component* CloneComponent() const override { return new T(static_cast<const T&>(*this)); }
    const std::type_info& TypeInfo() const override { return typeid(T); }
    uint16_t CallbackMask() const override {
        using Call = void (Component::*)();
        using SensorCall = void (Component::*)(Shape&);
        using ContactCall = void (Component::*)(Contact&);
        uint16_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), Call>) mask |= kCallUpdate;
        if constexpr (!std::is_same_v<decltype(&T::PhysicsStep), Call>) mask |= kCallPhysicsStep;
        if constexpr (!std::is_same_v<decltype(&T::AfterFrame), Call>) mask |= kCallAfterFrame;
        if constexpr (!std::is_same_v<decltype(&T::OnSensorBegin), SensorCall>) mask |= kCallSensorBegin;
        if constexpr (!std::is_same_v<decltype(&T::OnSensorStay), SensorCall>) mask |= kCallSensorStay;
        if constexpr (!std::is_same_v<decltype(&T::OnSensorEnd), SensorCall>) mask |= kCallSensorEnd;
        if constexpr (!std::is_same_v<decltype(&T::OnContactBegin), ContactCall>) mask |= kCallContactBegin;
        if constexpr (!std::is_same_v<decltype(&T::OnContactStay), ContactCall>) mask |= kCallContactStay;
        if constexpr (!std::is_same_v<decltype(&T::OnContactEnd), ContactCall>) mask |= kCallContactEnd;
        return mask;
    }
};

/// A member that copies as a default value: runtime engine state inside a component (a physics
/// body pointer, a cache) must not travel into a copy.
template <class T> struct Runtime {
    T value{};
    Runtime() = default;
    Runtime(const T& v) : value(v) {}
    Runtime(const Runtime&) : value{} {}
    Runtime& operator=(const Runtime&) { return *this; }
    Runtime& operator=(const T& v) {
        value = v;
        return *this;
    }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    operator T&() { return value; }
    operator const T&() const { return value; }
};

} // namespace engine
