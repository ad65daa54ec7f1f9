#pragma once
// Simple visual particles: bursts with a speed, a lifetime, colour and size over life, no gravity.
// Purely cosmetic: they use their own random stream so the game's seeded draws are never touched.

#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureAtlas.h"

#include <cstdint>
#include <vector>

namespace engine {

/// One burst. Angles in degrees (0 = +x, counter-clockwise), distances in world units, times in s.
struct ParticleBurst {
    int count = 12;
    Vec2 position;
    float speedMin = 1.0f, speedMax = 3.0f;
    float angle = 0.0f;    ///< centre of the emission cone
    float spread = 360.0f; ///< cone width; 360 = all around
    float lifeMin = 0.3f, lifeMax = 0.6f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float startSize = 0.25f, endSize = 0.05f;
    float drag = 2.0f;     ///< 1/s; velocity decays by exp(-drag * t)
    float radius = 0.0f;   ///< particles start uniformly inside this disc
    LookId look = kNoLook; ///< kNoLook: the atlas's soft dot (a hard square at quality 0)
    int order = 100;       ///< sorting order in the batch
};

/// Fixed-capacity particle pool; bursts beyond capacity drop their extra particles.
class ParticleSystem {
  public:
    explicit ParticleSystem(size_t capacity = 4096, std::uint32_t seed = 0x9E3779B9u);

    void Emit(const ParticleBurst& burst);
    /// Advances every particle by `dt` seconds and removes the expired ones.
    void Update(float dt);
    /// Adds the live particles to `batch`. Below quality 1 soft dots become hard squares.
    void Draw(SpriteBatch& batch, const TextureAtlas& atlas, int quality) const;
    void Clear() { m_particles.clear(); }
    size_t AliveCount() const { return m_particles.size(); }
    size_t Capacity() const { return m_capacity; }

  private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, drag;
        Color startColor, endColor;
        float startSize, endSize;
        LookId look;
        int order;
    };
    float Random01();

    std::vector<Particle> m_particles;
    size_t m_capacity;
    std::uint32_t m_state;
};

} // namespace engine
