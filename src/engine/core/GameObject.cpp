/*
 * Keeps an object's tag, active flag and components in step with the world that indexes and runs
 * them. SetActive records the object's own flag and passes the tree to the world only when its
 * effective state has to change. Attach takes a component added to an active object through
 * waking, enabling and going live. The object owns its components and deletes them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World* world, std::string n) : name(std::move(n)), m_world(world) {}

GameObject::~GameObject() {
    for (Component* c : m_components) delete c;
}

void GameObject::SetTag(std::string_view tag) {
    if (m_tag == tag) return;
    // Removal comes while m_tag still holds the old tag, and the object is added again under the
    // new one.
    m_world->m_tags.Remove(this);
    m_tag = tag;
    m_world->m_tags.Add(this);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // A root counts as having an active parent unless its scene is still being built. Under an
    // inactive parent only the flag changes.
    bool parentActive = transform.Parent() ? transform.Parent()->gameObject().m_activeInHierarchy : !m_awaitingScene;
    if (m_isTemplate || !parentActive) return;
    if (active) {
        if (!m_activeInHierarchy) m_world->ActivateTree(this);
    } else if (m_activeInHierarchy) {
        m_world->DeactivateTree(this);
    }
    // The pool hears of it after the tree is deactivated, and only for a pooled object without a
    // parent.
    if (!active && IsPooled() && !transform.Parent()) m_world->m_pool.OnDeactivated(this);
}

void GameObject::Attach(Component* c) {
    c->m_owner = this;
    m_components.push_back(c);
    if (m_activeInHierarchy) {
        m_world->Wake(c);
        // Awake and OnEnable can change any of these flags, so they are tested before each stage.
        if (c->m_enabled && m_activeInHierarchy && !c->m_live) {
            c->OnEnable();
            if (c->m_enabled && m_activeInHierarchy && !c->m_live) m_world->MakeLive(c);
        }
    }
}

GameObject* GameObject::Find(std::string_view path) { return World::Current()->Find(path); }
GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Current()->FindWithTag(tag); }
void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    World::Current()->FindGameObjectsWithTag(tag, out);
}

} // namespace engine
