/*
 * Copies the emitter's burst settings, places them at the object and hands them to the world's
 * particle system.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace engine {

void ParticleEmitter::Emit(int count) {
    RenderSystem* render = world().Service<RenderSystem>();
    if (!render) return;
    ParticleBurst b = burst;
    b.position = transform().Position().xy();
    if (count >= 0) b.count = count;
    render->Particles().Emit(b);
}

void ParticleEmitter::OnActivate() {
    m_pending = 0.0f;
    RenderRegistry<ParticleEmitter>::Add(this);
    if (burstOnActivate) Emit();
}

void ParticleEmitter::Advance(float dt) {
    if (rate <= 0.0f || dt <= 0.0f) return;
    // At rate 10 and dt 0.016 each frame adds 0.16; the seventh reaches 1.12, emits one particle
    // and carries 0.12 over.
    m_pending.value += rate * dt;
    const int whole = static_cast<int>(std::floor(m_pending.value));
    if (whole <= 0) return;
    m_pending.value -= static_cast<float>(whole);
    Emit(whole);
}

} // namespace engine
