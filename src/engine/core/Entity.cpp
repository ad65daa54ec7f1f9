/*
 * Implements an object's tag changes, activation and component attachment, plus static lookups
 * that forward to the current world. Activate records the object's own flag, then has the world
 * wake or put to sleep the tree below it only if the parent is active. Attach gives a component
 * its owner and call mask before any callback can run.
 */
#include "engine/core/Entity.h"

#include "engine/core/World.h"

namespace engine {

Entity::Entity(World* world, std::string n) : name(std::move(n)), m_world(world) {}

Entity::~Entity() {
    // Component destructors reach the scheduler through this object, whose members are still
    // intact while this body runs.
    for (Component* c : m_components)
        delete c;
}

void Entity::SetTag(std::string_view tag) {
    if (m_tag == tag) return;
    // The object leaves the index while m_tag still holds the old tag and rejoins under the new
    // one.
    m_world->m_tags.Remove(this);
    m_tag = tag;
    m_world->m_tags.Add(this);
}

void Entity::Activate(bool active) {
    if (m_selfActive == active) return;
    m_selfActive = active;
    // A root has no parent to ask, so it counts as under an active one unless it still awaits the
    // end of a scene build.
    bool parentActive = transform.Parent() ? transform.Parent()->entity().m_treeActive : !m_awaitingScene;
    if (m_isTemplate || !parentActive) return;
    if (active) {
        if (!m_treeActive) m_world->ActivateTree(this);
    } else if (m_treeActive) {
        m_world->DeactivateTree(this);
    }
    if (!active && IsPooled() && !transform.Parent()) m_world->m_pool.OnDeactivated(this);
}

void Entity::Attach(Component* c) {
    c->m_owner = this;
    c->m_doomed = m_doomed;
    m_components.push_back(c);
    c->m_calls = c->CallbackMask();
    m_callsHeard |= c->m_calls;
    if (m_treeActive && !m_doomed) {
        m_world->Wake(c);
        // Callbacks run here can disable the component or deactivate the object, hence the same
        // test before and after OnActivate.
        if (c->m_enabled && m_treeActive && !c->m_live) {
            c->OnActivate();
            if (c->m_enabled && m_treeActive && !c->m_live) m_world->MakeLive(c);
        }
    }
}

bool Entity::IsAwaitingBuildWake() const {
    if (!m_world->m_buildingScene || m_isTemplate) return false;
    // Mid-build, an object counts when every link up to its root is switched on and that root is
    // either already awake or one of the build's own roots still waiting for the build to end.
    for (const Entity* e = this;; e = &e->transform.Parent()->entity()) {
        if (!e->m_selfActive) return false;
        if (e->m_treeActive) return true;
        // Roots must return here, since the loop's step dereferences the parent.
        if (!e->transform.Parent()) return e->m_awaitingScene;
    }
}

Entity* Entity::Find(std::string_view path) {
    return World::Current()->Find(path);
}
Entity* Entity::FindByTag(std::string_view tag) {
    return World::Current()->FindByTag(tag);
}
void Entity::FindAllByTag(std::string_view tag, std::vector<Entity*>& out) {
    World::Current()->FindAllByTag(tag, out);
}

} // namespace engine
