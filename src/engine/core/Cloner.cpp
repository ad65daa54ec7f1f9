/*
 * Copies a hierarchy in two passes that share one map from source handle index to new handle. The
 * first pass reserves handles for the objects and components of the tree; the second builds the
 * copies, which adopt them. Clone keeps the remap scope open through the second pass, when
 * component fields are copied.
 */
#include "engine/core/Cloner.h"

#include "engine/core/World.h"

namespace engine {

void Cloner::Reserve(Entity* src, std::unordered_map<uint32_t, HandleId>& map) {
    map[src->Handle().index] = HandleTable::Allocate(nullptr);
    for (Component* c : src->m_components)
        map[c->Handle().index] = HandleTable::Allocate(nullptr);
    for (Transform* child : src->transform.Children())
        Reserve(&child->entity(), map);
}

Entity* Cloner::Build(World& world, Entity* src, Entity* parent,
                      const std::unordered_map<uint32_t, HandleId>& map) {
    Entity* go = world.NewObject(src->name, parent, false);
    go->AdoptHandle(map.at(src->Handle().index));
    go->m_selfActive = src->m_selfActive;
    go->transform.m_localPos = src->transform.m_localPos;
    go->transform.m_localRot = src->transform.m_localRot;
    go->transform.m_localScale = src->transform.m_localScale;
    go->transform.m_dirty = true;
    if (src->m_tag != go->m_tag) go->SetTag(src->m_tag);
    go->m_components.reserve(src->m_components.size());
    for (Component* c : src->m_components) {
        Component* copy = c->CloneComponent();
        copy->AdoptHandle(map.at(c->Handle().index));
        copy->m_owner = go;
        copy->m_doomed = go->m_doomed;
        go->m_components.push_back(copy);
    }
    // Components were pushed straight into the list, not through Attach, which would have gathered
    // this mask.
    go->m_callsHeard = src->m_callsHeard;
    for (Transform* child : src->transform.Children())
        Build(world, &child->entity(), go, map);
    return go;
}

Entity* Cloner::Clone(World& world, Entity* original, Entity* parent) {
    std::unordered_map<uint32_t, HandleId> map;
    // Must finish before Build: a field may refer to an object later in the walk, and map.at
    // throws for an index never reserved.
    Reserve(original, map);
    RefRemap::Scope scope(&map);
    return Build(world, original, parent, map);
}

} // namespace engine
