#include "game/hud/NumberRise.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/TextMesh.h"

namespace game {

namespace {
constexpr float kHeadroom = 0.35f; // the text starts above the enemy's middle
constexpr float kPopShare = 0.15f; // share of the life the pop takes
constexpr float kFadeFrom = 0.7f;  // share of the life before the fade starts
} // namespace

engine::Transform* NumberRise::Text() {
    return transform().ChildCount() > 0 ? transform().GetChild(0) : nullptr;
}

void NumberRise::OnActivate() {
    m_age = 0;
    // Picked from where and when it appears: no draw from the game's random stream.
    const engine::Vec3 p = transform().Position();
    const float frame = static_cast<float>(engine::Time::FrameCount() % 997);
    const float h = std::sin(p.x * 12.9898f + p.y * 78.233f + frame * 3.71f);
    m_side = (h * 43758.5453f - std::floor(h * 43758.5453f)) * 2 - 1;
    Pose(0);
}

void NumberRise::Update() {
    m_age += world().time().deltaTime;
    Pose(seconds > 0 ? std::min(1.0f, m_age / seconds) : 1.0f);
}

// Fast out, slow at the top: the number jumps off the enemy, then hangs to be read.
void NumberRise::Pose(float t) {
    engine::Transform* text = Text();
    if (!text) return;
    const float ease = 1 - (1 - t) * (1 - t);
    const float u = std::min(1.0f, t / kPopShare);
    const float pop = 0.6f + 0.4f * u + 0.35f * std::sin(u * engine::kPi);
    text->SetLocalPosition({jitter * m_side, kHeadroom + rise * ease, 0});
    text->SetLocalScale({pop, pop, 1});
    if (auto* mesh = text->entity().Get<engine::TextMesh>())
        mesh->color.a = t < kFadeFrom ? 1.0f : std::max(0.0f, 1 - (t - kFadeFrom) / (1 - kFadeFrom));
}

} // namespace game
