/*
 * Start records each sprite's alpha and the starting scale, so Update derives both from the age
 * instead of compounding its own earlier results.
 */
#include "game/enemies/FadeOut.h"

#include <algorithm>

#include "engine/core/World.h"

namespace game {

void FadeOut::Start() {
    std::vector<engine::SpriteRenderer*> sprites;
    entity().FindAllInChildren(sprites, true);
    for (auto* s : sprites) {
        m_sprites.emplace_back(s);
        m_alpha.push_back(s->color.a);
    }
    m_scale = transform().LocalScale();
    world().Destroy(&entity(), lifetime);
}

void FadeOut::Update() {
    m_age += engine::Time::DeltaTime();
    const float fade = std::min(fadeTime, lifetime);
    const float left = lifetime - m_age;
    // With lifetime 1 and fadeTime 0.5, age 0.75 gives k = 0.5; a zero fade skips the division.
    const float k = fade > 0 ? engine::math::Clamp01(left / fade) : 1.0f;
    for (size_t i = 0; i < m_sprites.size(); ++i)
        if (auto* s = m_sprites[i].Get()) s->color.a = m_alpha[i] * k;
    if (grow != 0) transform().SetLocalScale(m_scale * (1 + grow * m_age));
}

} // namespace game
