#pragma once
// A fading ribbon behind a moving object (projectiles, dashes).

#include "engine/core/Component.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Trail.h"

namespace engine {

/// Samples its object's world position every frame (frame step 6, game time, through RenderSystem).
/// A fresh activation starts an empty trail, so a pooled object does not streak from its last life.
class TrailRenderer : public Behaviour<TrailRenderer> {
  public:
    TrailStyle style;
    bool emitting = true;         ///< false: adds no points; the existing ones fade out
    float widthMultiplier = 1.0f; ///< scales the style's widths

    /// Drops every point now (after a teleport).
    void Clear() { m_trail->Clear(); }
    /// The sampled trail (tests, custom drawing).
    const Trail& Points() const { return m_trail.value; }

    void OnActivate() override;
    void OnDeactivate() override { RenderRegistry<TrailRenderer>::Remove(this); }
    ~TrailRenderer() override { RenderRegistry<TrailRenderer>::Remove(this); }

    /// Called by the render system each frame with the game time in seconds.
    void Sample(float now);

  private:
    friend class RenderRegistry<TrailRenderer>;
    RegistrySlot& Slot() { return m_slot; }
    RegistrySlot m_slot;
    Runtime<Trail> m_trail;
};

} // namespace engine
