#include "content/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/Enemy.h"
#include "game/pets/Pet_Garbage.h"

namespace content {

using namespace engine;

void AutoPlayer::Update() {
    // Choices and deaths are answered even while the run is paused (frame time 0).
    if (lost && revive && lost()) {
        const int t = static_cast<int>(world().time().time);
        std::string when = std::to_string(t / 60) + ":" + (t % 60 < 10 ? "0" : "") + std::to_string(t % 60);
        log::Info("autoplay: the hero fell at game time " + when);
        s_fallTimes += (s_fallTimes.empty() ? "" : " ") + when;
        revive();
        ++s_falls;
        return;
    }
    if (choicePending && decide && choicePending()) {
        decide();
        ++m_decisions;
        return;
    }
    m_thinkTimer -= world().time().unscaledDeltaTime;
    if (m_thinkTimer > 0 || !hero) return;
    m_thinkTimer = def.thinkSeconds;
    const Vec2 wish = Steer(hero->transform.Position().xy());
    Press(static_cast<int>(wish.x), static_cast<int>(wish.y));
}

// Probes the eight keyboard directions and the stay-put choice: each scores the crowd around the
// point it leads to, walls in the way, the pull of the nearest gem and the way home.
Vec2 AutoPlayer::Steer(Vec2 at) {
    GatherThreats();
    Vec2 gem;
    float gemDist = def.gemRadius;
    for (const char* tag : {"EXP", "Chest", "Item", "Pet_Garbage"})
        world().Tags().ForEach(tag, [&](Entity* g) {
            if (!WantsPet(*g)) return;
            const Vec2 p = g->transform.Position().xy();
            const float dist = (p - at).Length();
            if (dist < gemDist && Danger(p) < 1.0f) {
                gemDist = dist;
                gem = p;
            }
        });
    const bool seekGem = gemDist < def.gemRadius;
    float bestScore = -1e9f;
    int bestX = 0, bestY = 0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            const Vec2 dir = Vec2{static_cast<float>(x), static_cast<float>(y)}.Normalized();
            const Vec2 probe = at + dir * def.lookAhead;
            if ((x || y) && Blocked(probe)) continue;
            float score = -Danger(probe) - ShotDanger(at, dir);
            if (seekGem)
                score += def.gemWeight * ((gem - at).Length() - (gem - probe).Length()) / def.lookAhead;
            if (probe.Length() > def.homeRadius) score -= (probe.Length() - def.homeRadius) * 0.5f;
            if (x == m_x && y == m_y) score += def.keepBonus;
            if (score > bestScore) bestScore = score, bestX = x, bestY = y;
        }
    return {static_cast<float>(bestX), static_cast<float>(bestY)};
}

// The experience collector eats gems even asleep; waking it makes it follow, and once full it
// empties into the hero at a touch. Both are worth the walk.
bool AutoPlayer::WantsPet(const Entity& go) const {
    const auto* pet = go.Get<game::Pet_Garbage>();
    return !pet || !pet->isActive || pet->expFull;
}

// Each enemy weighs by what its touch costs, so a boss or a bomber is given a wide berth.
void AutoPlayer::GatherThreats() {
    m_threats.clear();
    world().Tags().ForEach("Enemy", [&](Entity* e) {
        const game::Enemy* enemy = e->Get<game::Enemy>();
        const float hurt =
            enemy ? std::clamp(static_cast<float>(enemy->damage) / def.usualDamage, 0.5f, 4.0f) : 1.0f;
        const float r = def.dangerRadius * (enemy && enemy->isBoss ? def.bossRadiusFactor : 1.0f);
        m_threats.push_back({e->transform.Position().xy(), r, hurt});
    });
}

float AutoPlayer::Danger(Vec2 probe) const {
    float danger = 0;
    for (const Threat& t : m_threats) {
        const Vec2 d = probe - t.at;
        const float r = t.radius;
        if (d.x > r || d.x < -r || d.y > r || d.y < -r) continue;
        const float dist = d.Length();
        if (dist < r) danger += (r - dist) * (r - dist) / (r * r) * 4.0f * t.hurt;
    }
    return danger;
}

// Enemy shots near the way ahead: a step that walks into one costs like a close enemy.
float AutoPlayer::ShotDanger(Vec2 at, Vec2 dir) {
    auto* physics = world().Service<PhysicsWorld>();
    if (!physics) return 0;
    m_shots.clear();
    const Vec2 probe = at + dir * (def.lookAhead * 0.5f);
    physics->OverlapCircle(probe, def.shotRadius, m_shots, physics->Layers().MaskOf({"EnemyProjectile"}),
                           true);
    return def.shotWeight * static_cast<float>(m_shots.size());
}

bool AutoPlayer::Blocked(Vec2 probe) {
    auto* physics = world().Service<PhysicsWorld>();
    if (!physics) return false;
    m_walls.clear();
    // Map walls and obstacles sit on the default layer, so the tag tells them apart.
    physics->OverlapCircle(probe, def.wallProbe, m_walls, physics->Layers().MaskOf({"Default", "Wall"}),
                           false);
    for (const Shape* c : m_walls)
        if (c->entity().HasTag("Wall")) return true;
    return false;
}

void AutoPlayer::Press(int x, int y) {
    m_x = x, m_y = y;
    if (auto* input = world().Service<Input>()) input->SetVirtualAxes(x, y);
}

std::string DescribeAutoplay(const World& world) {
    const Entity* go = world.Find("AutoPlayer");
    const AutoPlayer* player = go ? go->Get<AutoPlayer>() : nullptr;
    if (!player) return {};
    std::string text = "falls " + std::to_string(AutoPlayer::Falls());
    if (AutoPlayer::Falls() > 0) text += " (game time " + AutoPlayer::FallTimes() + ")";
    return text;
}

} // namespace content
