#pragma once
// Named collision layers and the matrix of which layers touch. The engine only knows layer 0,
// "Default"; the game names its own layers at start-up and sets the matrix. Until told otherwise
// every layer touches every layer.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers {
  public:
    /// Box2D filters with 16 category bits, so there are at most 16 layers.
    static constexpr int kMaxLayers = 16;
    using Mask = uint16_t;
    static constexpr Mask kAll = 0xFFFF;

    PhysicsLayers();

    /// Index of the layer called `name`; a new name takes the first unnamed index. Returns -1 (and
    /// warns once) when all layers are named. May be called at any time; existing shapes keep
    /// their index.
    int Define(std::string_view name);
    /// Index of `name`, or -1 when no layer has that name.
    int IndexOf(std::string_view name) const;
    /// Name of a layer, empty when unnamed or out of range.
    const std::string& Name(int layer) const;

    /// The category bit of a layer (0 for an index out of range).
    static Mask Bit(int layer) { return layer >= 0 && layer < kMaxLayers ? Mask(1u << layer) : Mask(0); }
    /// Bits of the named layers; unknown names warn once and add nothing.
    Mask MaskOf(std::initializer_list<std::string_view> names) const;

    /// Whether shapes on layers `a` and `b` touch each other (symmetric). Takes effect at the next
    /// physics step, also for shapes that exist already.
    void SetCollision(int a, int b, bool collide);
    /// Sets the whole row of `layer`: it touches exactly the layers in `mask` (the matrix stays
    /// symmetric).
    void SetCollisionMask(int layer, Mask mask);
    bool Collides(int a, int b) const;
    /// The layers `layer` touches.
    Mask CollisionMask(int layer) const;

  private:
    static bool Valid(int layer) { return layer >= 0 && layer < kMaxLayers; }

    std::array<std::string, kMaxLayers> m_names;
    std::array<Mask, kMaxLayers> m_rows;
};

} // namespace engine
