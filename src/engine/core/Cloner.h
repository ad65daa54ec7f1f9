#pragma once
#include <unordered_map>

#include "engine/core/Handle.h"

namespace engine {

class Entity;
class World;

/// Copies a hierarchy with its field values. References that point inside the copied hierarchy
/// (to its objects or components) are redirected to the copies; references outside stay.
/// Routines and delayed calls are not copied. The copy is built inactive; the caller activates it.
class Cloner {
  public:
    static Entity* Clone(World& world, Entity* original, Entity* parent);

  private:
    static void Reserve(Entity* src, std::unordered_map<uint32_t, HandleId>& map);
    static Entity* Build(World& world, Entity* src, Entity* parent,
                         const std::unordered_map<uint32_t, HandleId>& map);
};

} // namespace engine
