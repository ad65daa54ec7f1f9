/*
 * Keeps a list of objects for each tag and stores in the object its index there, so removal needs
 * no search. Removing leaves a null hole, which keeps order and indexes stable for a walk in
 * progress; Compact closes the holes later.
 */
#include "engine/core/TagIndex.h"

#include "engine/core/Entity.h"

namespace engine {

void TagIndex::Add(Entity* go) {
    auto it = m_lists.find(std::string_view(go->Tag()));
    if (it == m_lists.end()) it = m_lists.emplace(go->Tag(), List{}).first;
    go->m_tagSlot = static_cast<int>(it->second.objects.size());
    it->second.objects.push_back(go);
}

// The list is found through the object's present tag, so this must run before the tag changes.
void TagIndex::Remove(Entity* go) {
    auto it = m_lists.find(std::string_view(go->Tag()));
    if (it == m_lists.end() || go->m_tagSlot < 0) return;
    List& list = it->second;
    if (go->m_tagSlot < static_cast<int>(list.objects.size()) && list.objects[go->m_tagSlot] == go) {
        list.objects[go->m_tagSlot] = nullptr;
        ++list.holes;
    }
    go->m_tagSlot = -1;
    // Compacts when holes exceed 32 and half the list: 33 holes among 65 entries do, among 66 they
    // don't.
    if (list.walking == 0 && list.holes > 32 && list.holes * 2 > static_cast<int>(list.objects.size()))
        Compact(list);
}

// Moves entries, so it must not run during a walk.
void TagIndex::Compact(List& list) {
    size_t w = 0;
    for (Entity* go : list.objects) {
        if (!go) continue;
        go->m_tagSlot = static_cast<int>(w);
        list.objects[w++] = go;
    }
    list.objects.resize(w);
    list.holes = 0;
}

const TagIndex::List* TagIndex::Find(std::string_view tag) const {
    auto it = m_lists.find(tag);
    return it == m_lists.end() ? nullptr : &it->second;
}

Entity* TagIndex::First(std::string_view tag) const {
    if (const List* list = Find(tag))
        for (Entity* go : list->objects)
            if (go && go->IsFoundByLookups()) return go;
    return nullptr;
}

void TagIndex::Collect(std::string_view tag, std::vector<Entity*>& out) const {
    out.clear();
    if (const List* list = Find(tag))
        for (Entity* go : list->objects)
            if (go && go->IsFoundByLookups()) out.push_back(go);
}

} // namespace engine
