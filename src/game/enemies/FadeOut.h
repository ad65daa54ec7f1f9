#pragma once
// A copied effect or remains (impact spark, a corpse left by ChangeSkin): fades its sprites over
// the last `fadeTime` seconds and is destroyed `lifetime` seconds after its first frame.
#include <vector>

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class FadeOut : public engine::Behaviour<FadeOut> {
  public:
    /// Seconds from the first frame to the destruction.
    float lifetime = 1;
    /// Seconds of fading at the end of the lifetime (clamped to it).
    float fadeTime = 0.5f;
    /// Growth of the local scale per second while alive (an expanding puff); 0 keeps the size.
    float grow = 0;

    void Start() override;
    void Update() override;

  private:
    float m_age = 0;
    engine::Vec3 m_scale;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_sprites;
    std::vector<float> m_alpha;
};

} // namespace game
