#pragma once
// Emits visual particles at its object's position: bursts on demand or on activation, and/or a steady
// rate. The particles live in the render system, so they outlast an emitter that is deactivated.

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

/// Needs a RenderSystem service in the world to show anything; without one (plain headless) emitting
/// does nothing, which keeps the game's state independent of drawing.
class ParticleEmitter : public Behaviour<ParticleEmitter> {
  public:
    ParticleBurst burst;          ///< what one burst looks like; its position is replaced by the object's
    bool burstOnActivate = false; ///< emit one burst on every activation
    float rate = 0.0f;            ///< particles per game second while enabled; 0 = bursts only

    /// Emits `count` particles (default: burst.count) at the object's world position now.
    void Emit(int count = -1);

    void OnActivate() override;
    void OnDeactivate() override { RenderRegistry<ParticleEmitter>::Remove(this); }
    ~ParticleEmitter() override { RenderRegistry<ParticleEmitter>::Remove(this); }

    /// Called by the render system each frame with the game-time step (continuous emission).
    void Advance(float dt);

  private:
    friend class RenderRegistry<ParticleEmitter>;
    RegistrySlot& Slot() { return m_slot; }
    RegistrySlot m_slot;
    Runtime<float> m_pending; ///< fractional particles carried to the next frame
};

} // namespace engine
