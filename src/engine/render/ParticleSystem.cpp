/*
 * Keeps live particles in one vector: Emit appends randomised ones until capacity is reached,
 * Update ages, moves and removes them, and Draw adds each as a tinted, scaled sprite to the batch.
 * Current colour and size are not stored; Draw derives them from age over life.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Xorshift can never leave state 0, so a zero seed is replaced by 1.
ParticleSystem::ParticleSystem(size_t capacity, std::uint32_t seed)
    : m_capacity(capacity), m_state(seed ? seed : 1u) {
    m_particles.reserve(capacity);
}

// xorshift32: cheap, and separate from the game's seeded source on purpose.
float ParticleSystem::Random01() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The top 24 bits fit a float exactly, so the result reaches 0 but never 1.
    return static_cast<float>(m_state >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(const ParticleBurst& b) {
    const auto range = [this](float lo, float hi) { return lo + (hi - lo) * Random01(); };
    for (int i = 0; i < b.count && m_particles.size() < m_capacity; ++i) {
        const float angle = (b.angle + (Random01() - 0.5f) * b.spread) * kDeg2Rad;
        const float speed = range(b.speedMin, b.speedMax);
        const float startAngle = Random01() * 2.0f * kPi;
        // The square root spreads starts evenly over the disc's area; without it half of them
        // would fall in the inner quarter of that area.
        const float startDist = b.radius * std::sqrt(Random01());
        Particle p;
        p.position = b.position + Vec2{std::cos(startAngle), std::sin(startAngle)} * startDist;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.age = 0.0f;
        // The minimum life keeps the age / life division in Draw finite.
        p.life = std::max(range(b.lifeMin, b.lifeMax), 1e-3f);
        p.drag = b.drag;
        p.startColor = b.startColor, p.endColor = b.endColor;
        p.startSize = b.startSize, p.endSize = b.endSize;
        p.look = b.look;
        p.order = b.order;
        m_particles.push_back(p);
    }
}

void ParticleSystem::Update(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.position += p.velocity * dt;
        p.velocity *= std::exp(-p.drag * dt);
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.age >= p.life; }),
                      m_particles.end());
}

void ParticleSystem::Draw(SpriteBatch& batch, const TextureAtlas& atlas, int quality) const {
    for (const Particle& p : m_particles) {
        LookId look = p.look;
        if (look == kNoLook) look = quality >= 1 ? TextureAtlas::kSoftDotLook : TextureAtlas::kHardDotLook;
        const LookInfo& info = atlas.Info(look);
        // Skips looks without a page, and also guards the division by width below.
        if (info.page < 0 || info.size.x <= 0.0f) continue;
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float size = p.startSize + (p.endSize - p.startSize) * t;
        const float scale = size / info.size.x;
        batch.Add(look, AffineTRS(p.position, 0.0f, {scale, scale}), Mix(p.startColor, p.endColor, t), false,
                  p.order);
    }
}

} // namespace engine
