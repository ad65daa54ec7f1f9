#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

/// A scene object: name, tag, active flag, a transform in a parent/child hierarchy, and components.
/// Created through World (CreateObject, CreateTemplate, Instantiate); destroyed through World::Destroy.
class GameObject : public Object {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    Transform transform{this};

    const std::string& Tag() const { return m_tag; }
    /// Changes the tag; the tag index keeps objects in the order they got their tag.
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Activation runs Awake (first time) and OnEnable at once, for this object and its active
    /// children; deactivation runs OnDisable and stops their routines.
    void SetActive(bool active);

    /// Adds a component. On an active object its Awake and OnEnable run inside this call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        T* c = new T(std::forward<Args>(args)...);
        Attach(c);
        return c;
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    /// Self first, then children depth-first; inactive children only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// Self first, then each parent.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<Component*>& Components() const { return m_components; }

    World& world() const { return *m_world; }
    bool IsTemplate() const { return m_isTemplate; }
    /// Set for the root of a copy the pool made.
    bool IsPooled() const { return m_poolKey.index != 0; }

    // Convenience lookups on the current world.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

private:
    friend class World;
    friend class Transform;
    friend class Cloner;
    friend class ObjectPool;
    friend class TagIndex;
    GameObject(World* world, std::string n);
    void Attach(Component* c);
    template <class T>
    static T* Match(Component* c);

    World* m_world;
    std::string m_tag = "Untagged";
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_isTemplate = false;
    bool m_persistent = false;
    bool m_destroyQueued = false;
    bool m_isRoot = false;
    bool m_awaitingScene = false; // built by a scene builder, woken when the build ends
    int m_tagSlot = -1;
    std::vector<Component*> m_components;
    // Pool bookkeeping: the template this copy came from, its life count and pending returns.
    HandleId m_poolKey;
    uint32_t m_poolLife = 0;
    bool m_inFreeList = false;
    double m_pendingReturnAt = -1;
    double m_pendingDestroyAt = -1;
};

template <class T>
T* GameObject::Match(Component* c) {
    if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<T*>(c);
    return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : m_components)
        if (T* t = Match<T>(c)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (Component* c : m_components)
        if (T* t = Match<T>(c)) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy && !m_isTemplate) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform.Children()) {
        GameObject& go = child->gameObject();
        if (!includeInactive && !go.m_activeSelf) continue;
        if (T* t = go.GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    GetComponents<T>(out);
    for (Transform* child : transform.Children()) {
        GameObject& go = child->gameObject();
        if (!includeInactive && !go.m_activeSelf) continue;
        go.GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->transform.Parent() ? &g->transform.Parent()->gameObject() : nullptr)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return m_owner->GetComponent<T>();
}

} // namespace engine
