#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

/// A scene object: name, tag, active flag, a transform in a parent/child hierarchy, and components.
/// Created through World (CreateObject, CreateTemplate, Clone); destroyed through World::Destroy.
class Entity : public Object {
  public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity() override;

    std::string name;
    Transform transform{this};

    const std::string& Tag() const { return m_tag; }
    /// Changes the tag; the tag index keeps objects in the order they got their tag.
    void SetTag(std::string_view tag);
    bool HasTag(std::string_view tag) const { return m_tag == tag; }

    bool IsSelfActive() const { return m_selfActive; }
    bool IsActiveInTree() const { return m_treeActive; }
    /// Activation runs OnCreate (first time) and OnActivate at once, for this object and its active
    /// children; deactivation runs OnDeactivate and stops their routines.
    void Activate(bool active);

    /// Adds a component. On an active object its OnCreate and OnActivate run inside this call.
    template <class T, class... Args> T* Add(Args&&... args) {
        T* c = new T(std::forward<Args>(args)...);
        Attach(c);
        return c;
    }
    template <class T> T* Get() const;
    template <class T> void GetAll(std::vector<T*>& out) const;
    /// Self first, then children depth-first; inactive children only with `includeInactive`.
    template <class T> T* FindInChildren(bool includeInactive = false) const;
    template <class T> void FindAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// Self first, then each parent.
    template <class T> T* FindInParents() const;
    const std::vector<Component*>& Components() const { return m_components; }
    /// The calls some component of this object overrides (CallbackBits), whether enabled or not.
    uint16_t CallsHeard() const { return m_callsHeard; }

    World& world() const { return *m_world; }
    bool IsTemplate() const { return m_isTemplate; }
    /// Set for the root of a copy the pool made.
    bool IsPooled() const { return m_poolKey.index != 0; }

    // Convenience lookups on the current world.
    static Entity* Find(std::string_view path);
    static Entity* FindByTag(std::string_view tag);
    static void FindAllByTag(std::string_view tag, std::vector<Entity*>& out);

  private:
    friend class World;
    friend class Transform;
    friend class Cloner;
    friend class ObjectPool;
    friend class TagIndex;
    Entity(World* world, std::string n);
    void Attach(Component* c);
    template <class T> static T* Match(Component* c);
    /// What name, tag and child lookups count as active: active in the tree, or, while a scene is
    /// being built, going to be active once the build wakes it.
    bool IsFoundByLookups() const { return m_treeActive || IsAwaitingBuildWake(); }
    bool IsAwaitingBuildWake() const;

    World* m_world;
    std::string m_tag = "Untagged";
    bool m_selfActive = true;
    bool m_treeActive = false;
    bool m_isTemplate = false;
    bool m_persistent = false;
    bool m_destroyQueued = false;
    bool m_doomed = false;        // this object or an ancestor is destroyed at the end of the frame
    bool m_doomRequested = false; // destroyed by a request that cut it off at once
    bool m_isRoot = false;
    bool m_awaitingScene = false; // built by a scene builder, woken when the build ends
    int m_tagSlot = -1;
    std::vector<Component*> m_components;
    uint16_t m_callsHeard = 0;
    // Pool bookkeeping: the template this copy came from, its life count and pending returns.
    HandleId m_poolKey;
    uint32_t m_poolLife = 0;
    bool m_inFreeList = false;
    double m_pendingReturnAt = -1;
    double m_pendingDestroyAt = -1;
};

// Lookups run by the thousand a frame: a type that is not a T is remembered as such (a few types per
// T, main thread only), so the usual miss costs a pointer compare instead of a dynamic_cast.
template <class T> T* Entity::Match(Component* c) {
    const std::type_info* type = &typeid(*c);
    if (type == &typeid(T)) return static_cast<T*>(c);
    if constexpr (std::is_polymorphic_v<T>) {
        struct Seen {
            const std::type_info* type = nullptr;
            bool isT = false;
        };
        static Seen seen[8];
        static unsigned next = 0;
        for (const Seen& s : seen)
            if (s.type == type) return s.isT ? dynamic_cast<T*>(c) : nullptr;
        T* t = dynamic_cast<T*>(c);
        seen[next++ % 8] = {type, t != nullptr};
        return t;
    }
    return nullptr;
}

template <class T> T* Entity::Get() const {
    for (Component* c : m_components)
        if (T* t = Match<T>(c)) return t;
    return nullptr;
}

template <class T> void Entity::GetAll(std::vector<T*>& out) const {
    for (Component* c : m_components)
        if (T* t = Match<T>(c)) out.push_back(t);
}

template <class T> T* Entity::FindInChildren(bool includeInactive) const {
    if (!includeInactive && !m_isTemplate && !IsFoundByLookups()) return nullptr;
    if (T* t = Get<T>()) return t;
    for (Transform* child : transform.Children()) {
        Entity& go = child->entity();
        if (!includeInactive && !go.m_selfActive) continue;
        if (T* t = go.FindInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T> void Entity::FindAllInChildren(std::vector<T*>& out, bool includeInactive) const {
    GetAll<T>(out);
    for (Transform* child : transform.Children()) {
        Entity& go = child->entity();
        if (!includeInactive && !go.m_selfActive) continue;
        go.FindAllInChildren<T>(out, includeInactive);
    }
}

template <class T> T* Entity::FindInParents() const {
    for (const Entity* g = this; g; g = g->transform.Parent() ? &g->transform.Parent()->entity() : nullptr)
        if (T* t = g->Get<T>()) return t;
    return nullptr;
}

template <class T> T* Component::Get() const {
    return m_owner->Get<T>();
}

} // namespace engine
