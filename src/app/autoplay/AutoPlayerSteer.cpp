#include <algorithm>
#include <cmath>

#include "app/autoplay/AutoPlayer.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/items/RegenItem.h"
#include "game/pets/Pet_Garbage.h"
#include "game/pickups/GemField.h"
#include "game/progression/LevelSystem.h"

namespace app {

using namespace engine;

// Probes the eight keyboard directions and the stay-put choice: each scores the crowd around the
// points it leads through, walls in the way, the pull of the chosen pickup (or of a crowd out of
// the hero's reach) and the way home.
Vec2 AutoPlayer::Steer(Vec2 at) {
    GatherThreats();
    Vec2 target;
    float pull = 0;
    // On the way to a pickup a healthy hero brushes past the crowd, for loot more than for a gem;
    // a hurt one keeps its distance.
    float reach = 1.0f;
    const float fear = Fear();
    bool loot = false;
    if (ChoosePickup(at, target, loot)) {
        pull = loot ? def.lootWeight : def.gemWeight * Hunger();
        const float brave = loot ? def.lootReach : def.braveReach;
        reach = std::clamp(brave + (fear - 1.0f) / def.fearAtLowHealth * 1.5f, brave, 1.0f);
    } else if (FarCrowd(at, target)) {
        pull = def.engageWeight;
    }
    float bestScore = -1e9f;
    int bestX = 0, bestY = 0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            const Vec2 dir = Vec2{static_cast<float>(x), static_cast<float>(y)}.Normalized();
            const Vec2 probe = at + dir * def.lookAhead;
            if ((x || y) && Blocked(probe)) continue;
            const Vec2 half = at + dir * (def.lookAhead * 0.5f);
            float score = -fear * std::max(Danger(probe, reach), Danger(half, reach)) - ShotDanger(at, dir);
            if (pull > 0) {
                // Progress over a step no longer than the way left, so that a near pickup is reached
                // rather than overshot in every direction.
                const float left = (target - at).Length();
                const float step = std::clamp(left, 0.05f, def.lookAhead);
                score += pull * (left - (target - (at + dir * step)).Length()) / step;
            }
            if (probe.Length() > def.homeRadius) score -= (probe.Length() - def.homeRadius) * def.homePull;
            if (x == m_x && y == m_y) score += def.keepBonus;
            if (score > bestScore) bestScore = score, bestX = x, bestY = y;
        }
    return {static_cast<float>(bestX), static_cast<float>(bestY)};
}

// Each enemy weighs by what its touch costs, so a boss or a bomber is given a wide berth.
void AutoPlayer::GatherThreats() {
    m_threats.clear();
    world().Tags().ForEach("Enemy", [&](Entity* e) {
        const game::Enemy* enemy = e->Get<game::Enemy>();
        const float hurt =
            enemy ? std::clamp(static_cast<float>(enemy->damage) / def.usualDamage, 0.5f, 4.0f) : 1.0f;
        const float r = def.dangerRadius * (enemy && enemy->isBoss ? def.bossRadiusFactor : 1.0f);
        m_threats.push_back({e->transform.Position().xy(), hurt, r});
    });
}

// The nearest pickup, counting the danger at it as extra distance; chests, items and a full
// collector count as nearer than gems, food only when the hero is hurt.
bool AutoPlayer::ChoosePickup(Vec2 at, Vec2& target, bool& loot) {
    float best = def.pickupRadius;
    bool found = false;
    const float fear = Fear();
    const float hurt = (fear - 1.0f) / def.fearAtLowHealth;
    for (const char* tag : {"EXP", "Chest", "Item", "Pet_Garbage"}) {
        const bool gems = tag[0] == 'E';
        const auto visit = [&](Entity* g) {
            if (!gems && !WantsPet(*g)) return;
            if (!gems && g->Get<game::RegenItem>() && hurt < 1.0f - def.foodBelow) return;
            const Vec2 p = g->transform.Position().xy();
            const float dist = (p - at).Length();
            if (dist > def.pickupRadius) return;
            // A pickup costs at least its distance (loot: its share less the bonus): one that cannot
            // beat the best so far needs no danger sum.
            if ((gems ? dist : dist * def.pickupShare - def.pickupBonus) >= best) return;
            float cost = dist + fear * Danger(p, def.pickupDangerRadius / def.dangerRadius);
            // Late in a run gems carpet the ground: a chest must outweigh any gem in reach.
            if (!gems) cost = cost * def.pickupShare - def.pickupBonus;
            if (cost < best) {
                best = cost;
                target = p;
                found = true;
                loot = !gems;
            }
        };
        // Late in a run thousands of gems lie about: the gem field hands over only those that may be in
        // reach.
        if (const auto* field = gems ? world().Service<game::GemField>() : nullptr)
            field->ForEachNear(at, def.pickupRadius, [&](Entity& g) { visit(&g); });
        else
            world().Tags().ForEach(tag, visit);
    }
    return found;
}

// A person who has not levelled for a while goes and fetches the gems lying about.
float AutoPlayer::Hunger() {
    const auto* levels = hero ? hero->Get<game::LevelSystem>() : nullptr;
    const double now = world().time().time;
    if (!levels || levels->level != m_level) {
        m_level = levels ? levels->level : 0;
        m_levelSince = now;
        return 1.0f;
    }
    const float waited = static_cast<float>(now - m_levelSince) - def.hungryAfter;
    return 1.0f + def.hungerGain * std::clamp(waited / 60.0f, 0.0f, 1.0f);
}

// The hero hits only what is within its reach: a crowd left behind is walked back to.
bool AutoPlayer::FarCrowd(Vec2 at, Vec2& towards) const {
    float nearest = 1e9f;
    for (const Threat& t : m_threats) {
        const float d = (t.at - at).Length();
        if (d < nearest) nearest = d, towards = t.at;
    }
    return nearest < 1e9f && nearest > def.engageRadius;
}

float AutoPlayer::Danger(Vec2 probe, float radiusScale) const {
    float danger = 0;
    for (const Threat& t : m_threats) {
        const float r = t.radius * radiusScale;
        const float dist = (probe - t.at).Length();
        if (dist < r) danger += (r - dist) * (r - dist) / (r * r) * 4.0f * t.weight;
    }
    return danger;
}

// A hurt hero weighs danger more and walks less far for a gem.
float AutoPlayer::Fear() const {
    const game::Warrior* w = hero ? hero->Get<game::Warrior>() : nullptr;
    if (!w || w->maxHealth <= 0) return 1.0f;
    const float lost = std::clamp(1.0f - w->curHealth / w->maxHealth, 0.0f, 1.0f);
    return 1.0f + def.fearAtLowHealth * lost;
}

// The experience collector eats gems even asleep; waking it makes it follow, and once full it
// empties into the hero at a touch. Both are worth the walk.
bool AutoPlayer::WantsPet(const Entity& go) const {
    const auto* pet = go.Get<game::Pet_Garbage>();
    return !pet || !pet->isActive || pet->expFull;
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

} // namespace app
