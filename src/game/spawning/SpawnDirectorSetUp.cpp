/*
 * Decides where enemies appear and gives them what they need to pursue the hero. Regular enemies
 * are taken through TakeAt and finished by SetUpRegular; a boss is cloned by its own routine after
 * a wait. Both set-ups write their own values and then call Chase, which links the run and the
 * hero and puts the enemy at depth 0.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/maps/MapGround.h"
#include "game/progression/LevelSystem.h"
#include "game/spawning/SpawnDirector.h"

namespace game {

namespace {
// A boss whose point is gone comes this far to the hero's right.
constexpr float kBossFallbackOffset = 17;
// How a ring enemy that would stand in a wall steps in towards the hero, and how far it may.
constexpr float kRingSlideStep = 0.5f;
constexpr float kRingSlideMax = 8;
constexpr float kRingClearance = 0.5f;

// Covers empty references as well as points that are switched off.
bool Usable(const engine::Entity* point) {
    return point && point->IsActiveInTree();
}
} // namespace

engine::Entity* SpawnDirector::RandomPoint() {
    const int n = static_cast<int>(spawnpoints.size());
    if (n == 0) return nullptr;
    const int first = world().random().Range(0, n);
    // Walks once round the list from the drawn entry: with 4 points and a draw of 3 it tries 3, 0,
    // 1, 2. Each point is looked at once, so the search ends even when all are off.
    for (int step = 0; step < n; ++step) {
        engine::Entity* p = spawnpoints[static_cast<size_t>((first + step) % n)].Get();
        if (Usable(p)) return p;
    }
    return nullptr;
}

engine::Entity* SpawnDirector::TakeAt(engine::Entity* tpl, engine::Vec3 position) {
    if (!tpl) return nullptr;
    position.z = 0;
    return world().pool().Take(tpl, position, engine::Quat::Identity());
}

engine::Entity* SpawnDirector::TakeAtRandomPoint(engine::Entity* tpl) {
    // A null template skips the draw, so it uses up no random number.
    engine::Entity* point = tpl ? RandomPoint() : nullptr;
    return point ? TakeAt(tpl, point->transform.Position()) : nullptr;
}

void SpawnDirector::Chase(Enemy& en) const {
    en.gm = gm;
    en._Warrior = warrior;
    en.target = warrior ? &warrior->entity() : nullptr;
    engine::Transform& t = en.transform();
    engine::Vec3 p = t.Position();
    p.z = 0;
    t.SetPosition(p);
}

void SpawnDirector::SetUpRegular(Enemy& en) const {
    en.canDropChestGold = canDropChestGold;
    en.luck = warrior ? warrior->luck : 0.0f;
    Chase(en);
}

int32_t SpawnDirector::HeroLevel() const {
    const Warrior* w = warrior.Get();
    // The hero's own level system comes first; the scene's one is used only when the hero or its
    // reference is empty.
    const LevelSystem* levels = w && w->level ? w->level.Get() : level.Get();
    return levels ? levels->level : 1;
}

engine::Routine SpawnDirector::BossRoutine(float time, int32_t bossnumber, Obj point, bool fixSpeed, float sp,
                                           float hp, std::optional<int32_t> damage) {
    // Known before the wait, so that the warning can come ahead of the boss.
    if (bossnumber >= 0 && static_cast<size_t>(bossnumber) < boss.size())
        bossCalls.push_back({engine::Time::GameTime() + time * 60.0, boss[static_cast<size_t>(bossnumber)]});
    // What follows reads the state at arrival: the point, the hero's place, speed and level may
    // all have changed during the wait.
    co_await engine::WaitSeconds{time * 60};
    engine::Entity* tpl = Entry(boss, bossnumber, "boss");
    if (!tpl) co_return;
    // The boss's own point wins while it is on, then a random usable one. Failing both, the place
    // of the switched-off point still serves, and after that a spot beside the hero.
    engine::Entity* at = Usable(point.Get()) ? point.Get() : RandomPoint();
    engine::Vec3 pos;
    if (at)
        pos = at->transform.Position();
    else if (point)
        pos = point->transform.Position();
    else if (warrior)
        pos = warrior->transform().Position() + engine::Vec3{kBossFallbackOffset, 0, 0};
    pos.z = 0;
    engine::Entity* go = world().Clone(tpl, pos, engine::Quat::Identity());
    ++tally.bossesMet;
    if (go) bossesBrought.emplace_back(go);
    // Without fixSpeed the boss keeps its template's values, is not passed to Chase and does not
    // become `e`.
    if (!fixSpeed || !go) co_return;
    Enemy* b = go->Get<Enemy>();
    if (!b) co_return;
    e = b;
    // Without a hero, sp is added here so that the next line takes it off again: a maxSpeed of 3
    // with sp 1 gives 4, then 3.
    const float heroSpeed = warrior ? warrior->speed : b->maxSpeed + sp;
    b->speed = b->maxSpeed = heroSpeed - sp;
    // Both values are set so that the boss starts at full health: hp 200 at hero level 5 gives
    // 1000.
    b->maxHealth = b->curHealth = hp * static_cast<float>(HeroLevel());
    if (damage) b->damage = *damage;
    Chase(*b);
}

std::optional<engine::Vec2> SpawnDirector::OpenSpotToward(engine::Vec2 spot, engine::Vec2 centre) const {
    const MapGround* map = ground.Get();
    if (!map) return spot;
    const engine::Vec2 toCentre = centre - spot;
    const float length = toCentre.Length();
    // Spot and centre may coincide; the zero direction avoids a division by zero, and the loop
    // then has nothing to try.
    const engine::Vec2 dir = length > 1e-5f ? toCentre * (1.0f / length) : engine::Vec2{};
    // Stops short of the centre: at a length of 3 the last distance tried is 2.5, so the enemy is
    // not put on the hero.
    for (float d = 0; d <= kRingSlideMax && d < length; d += kRingSlideStep) {
        const engine::Vec2 p = spot + dir * d;
        if (map->IsOpen(p, kRingClearance)) return p;
    }
    return std::nullopt;
}

} // namespace game
