#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Entity;

/// Per-tag lists of objects in the order they got the tag. Queries skip inactive objects (objects a
/// scene build has made count as active until it ends), never scan the scene and never allocate
/// once the caller's vector has grown.
class TagIndex {
  public:
    void Add(Entity* go);
    void Remove(Entity* go);
    Entity* First(std::string_view tag) const;
    /// Replaces `out` with the active objects carrying `tag`.
    void Collect(std::string_view tag, std::vector<Entity*>& out) const;
    /// Calls `fn(Entity*)` for each active object with `tag`. Tags changed meanwhile are safe:
    /// objects that get the tag during the walk are not visited.
    template <class Fn> void ForEach(std::string_view tag, Fn&& fn);

  private:
    struct List {
        std::vector<Entity*> objects; // null = removed, compacted lazily
        int holes = 0;
        int walking = 0;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const List* Find(std::string_view tag) const;
    void Compact(List& list);
    std::unordered_map<std::string, List, Hash, std::equal_to<>> m_lists;
};

} // namespace engine

#include "engine/core/Entity.h"

namespace engine {
template <class Fn> void TagIndex::ForEach(std::string_view tag, Fn&& fn) {
    auto it = m_lists.find(tag);
    if (it == m_lists.end()) return;
    List& list = it->second;
    ++list.walking;
    size_t n = list.objects.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* go = list.objects[i];
        if (go && go->IsFoundByLookups()) fn(go);
    }
    --list.walking;
}
} // namespace engine
