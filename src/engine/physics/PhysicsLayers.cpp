/*
 * Keeps the layer names and one 16-bit row per layer saying which layers it touches. Both setters
 * write a change into the two rows concerned, so a lookup needs only one of them. Names are
 * resolved by linear search, and an index out of range reads as unnamed and touching nothing.
 */
#include "engine/physics/PhysicsLayers.h"

#include <cassert>

#include "engine/core/Log.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
    m_names[0] = "Default";
    m_rows.fill(kAll);
}

int PhysicsLayers::Define(std::string_view name) {
    if (int existing = IndexOf(name); existing >= 0) return existing;
    for (int i = 0; i < kMaxLayers; ++i) {
        // An empty name marks the index as free.
        if (!m_names[i].empty()) continue;
        m_names[i] = std::string(name);
        return i;
    }
    log::WarnOnce("physics.layers.full", "PhysicsLayers: all 16 layers are named; '" + std::string(name) +
                                             "' falls back to Default");
    return -1;
}

int PhysicsLayers::IndexOf(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kMaxLayers; ++i)
        if (m_names[i] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::Name(int layer) const {
    // The result is a reference, so the fallback has to outlive the call.
    static const std::string empty;
    return Valid(layer) ? m_names[layer] : empty;
}

PhysicsLayers::Mask PhysicsLayers::MaskOf(std::initializer_list<std::string_view> names) const {
    Mask mask = 0;
    for (std::string_view n : names) {
        int index = IndexOf(n);
        if (index < 0) {
            log::WarnOnce("physics.layers.unknown." + std::string(n),
                          "PhysicsLayers: unknown layer '" + std::string(n) + "'");
            continue;
        }
        mask |= Bit(index);
    }
    return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    assert(Valid(a) && Valid(b) && "layer index out of range");
    if (!Valid(a) || !Valid(b)) return;
    if (collide) {
        m_rows[a] |= Bit(b);
        m_rows[b] |= Bit(a);
    } else {
        // ~ widens to int, so the cast brings it back to 16 bits: for b = 2, 0xFFFB clears bit 2
        // alone.
        m_rows[a] &= Mask(~Bit(b));
        m_rows[b] &= Mask(~Bit(a));
    }
}

void PhysicsLayers::SetCollisionMask(int layer, Mask mask) {
    assert(Valid(layer) && "layer index out of range");
    if (!Valid(layer)) return;
    // Assigning the row would leave the other rows behind, so each bit is mirrored. With layer 1
    // and mask 0x0005, rows 0 and 2 gain bit 1 and the others lose it.
    for (int other = 0; other < kMaxLayers; ++other) {
        bool collide = (mask & Bit(other)) != 0;
        if (collide) {
            m_rows[layer] |= Bit(other);
            m_rows[other] |= Bit(layer);
        } else {
            m_rows[layer] &= Mask(~Bit(other));
            m_rows[other] &= Mask(~Bit(layer));
        }
    }
}

bool PhysicsLayers::Collides(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return false;
    return (m_rows[a] & Bit(b)) != 0;
}

PhysicsLayers::Mask PhysicsLayers::CollisionMask(int layer) const {
    return Valid(layer) ? m_rows[layer] : Mask(0);
}

} // namespace engine
