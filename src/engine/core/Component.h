#pragma once
// Components: behaviour attached to a GameObject and called by the World at fixed moments.
//
// Calls, in frame order (see World.h): Awake once when the object first becomes active; OnEnable on
// every activation; Start once per instance before its first physics step or frame; FixedUpdate per
// 0.02 s physics step; contact callbacks after each step; Update per frame; LateUpdate after the frame;
// OnDisable on deactivation and before destruction; OnDestroy at the end of the frame it is destroyed.
//
// What a component may do inside any call: create, copy, activate, deactivate, take from or return to
// the pool, destroy (deferred to the end of the frame), start routines and delayed calls. Objects that
// become live during a pass join the next pass; ones deactivated or destroyed meanwhile are skipped.
//
// Lifecycle overrides must be public so the engine can tell which calls a type needs.
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
class Collision2D;

enum CallbackBits : uint8_t {
    kCallUpdate = 1,
    kCallFixedUpdate = 2,
    kCallLateUpdate = 4,
};

class Component : public Object {
public:
    Component() = default;
    /// Copies carry field values only; engine bookkeeping starts fresh.
    Component(const Component& o) : Object(o), m_enabled(o.m_enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *m_owner; }
    Transform& transform() const;
    World& world() const;

    bool Enabled() const { return m_enabled; }
    /// Enables or disables this component; calls OnEnable/OnDisable when its object is active.
    void SetEnabled(bool enabled);
    /// Enabled and on an active object.
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}

    /// Calls a parameterless operation by name (animation events, data-driven buttons).
    /// Returns false when this component has no such operation.
    virtual bool CallOperation(std::string_view) { return false; }

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    /// Does nothing (and returns an empty id) when the object is inactive.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    /// Stops every routine this component started.
    void StopAllCoroutines();

    /// Calls `fn` once after `delay` seconds of game time.
    InvokeId Invoke(std::function<void()> fn, float delay);
    /// Calls `fn` every `interval` seconds of game time after `firstDelay`; a first delay of 0 calls it
    /// at once, inside this call. Repeating calls survive deactivation and end on destruction or cancel.
    InvokeId InvokeRepeating(std::function<void()> fn, float firstDelay, float interval);
    template <class C>
    InvokeId InvokeRepeating(void (C::*fn)(), float firstDelay, float interval) {
        C* self = static_cast<C*>(this);
        return InvokeRepeating([self, fn] { (self->*fn)(); }, firstDelay, interval);
    }
    template <class C>
    InvokeId Invoke(void (C::*fn)(), float delay) {
        C* self = static_cast<C*>(this);
        return Invoke([self, fn] { (self->*fn)(); }, delay);
    }
    void CancelInvoke(InvokeId id);
    /// Cancels every delayed and repeating call of this component.
    void CancelInvoke();

    template <class T>
    T* GetComponent() const;

    /// A fresh copy with the same field values (references remapped by the cloner).
    virtual Component* CloneComponent() const = 0;
    virtual uint8_t CallbackMask() const = 0;
    virtual const std::type_info& TypeInfo() const = 0;

private:
    friend class World;
    friend class GameObject;
    friend class Cloner;

    GameObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;        // enabled, awake and on an active object
    bool m_startQueued = false;
    int m_listIndex[3] = {-1, -1, -1};
    std::vector<RoutineId> m_routines;
    std::vector<InvokeId> m_invokes;
};

/// Base for concrete components: supplies copying, type identity and which calls the type overrides.
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    Component* CloneComponent() const override { return new T(static_cast<const T&>(*this)); }
    const std::type_info& TypeInfo() const override { return typeid(T); }
    uint8_t CallbackMask() const override {
        uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kCallUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kCallFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kCallLateUpdate;
        return mask;
    }
};

/// A member that copies as a default value: runtime engine state inside a component (a physics
/// body pointer, a cache) must not travel into a copy.
template <class T>
struct Runtime {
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
