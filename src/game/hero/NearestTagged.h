#pragma once
// The nearest active object carrying a tag, walked on the world's per-tag index: no scene scan and no
// allocation, so every searcher (the hero, turrets, pets, swords, bolts) can run it often.
#include <limits>
#include <string_view>

#include "engine/core/World.h"

namespace game {

struct NearestTagged {
    /// The nearest object found, or null when none carries the tag.
    engine::Entity* object = nullptr;
    /// Straight-line distance (depth axis included); infinity when none was found.
    float distance = std::numeric_limits<float>::infinity();
    /// How many tagged objects the walk saw.
    int count = 0;
};

/// Walks the active objects tagged `tag` in the index's order and keeps the nearest to `from`. Only a
/// strictly nearer object replaces the kept one, so of equally near objects the first found stays.
/// `visit(Entity*)` sees every object of the walk, in order.
template <class Visit>
NearestTagged FindNearestTagged(engine::World& world, std::string_view tag, engine::Vec3 from,
                                Visit&& visit) {
    NearestTagged best;
    world.Tags().ForEach(tag, [&](engine::Entity* go) {
        visit(go);
        ++best.count;
        const float d = engine::Vec3::Distance(from, go->transform.Position());
        if (d < best.distance) {
            best.distance = d;
            best.object = go;
        }
    });
    return best;
}

inline NearestTagged FindNearestTagged(engine::World& world, std::string_view tag, engine::Vec3 from) {
    return FindNearestTagged(world, tag, from, [](engine::Entity*) {});
}

} // namespace game
