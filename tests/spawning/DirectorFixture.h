#pragma once
// A headless run for the spawn directors: the enemy test world (hero, run manager, physics) plus
// spawn points around the origin and plain templates, each with its own tag so that a test counts
// what came by kind. Fast-forwarding raises the time scale, so a game minute takes few frames.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/EnemyFixture.h"
#include "engine/core/World.h"
#include "game/progression/LevelSystem.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"

namespace spawn_test {

using namespace engine;
using enemy_test::EnemyFixture;
using enemy_test::kFrame;
using game::Enemy;

class DirectorFixture : public EnemyFixture {
  protected:
    DirectorFixture() {
        world.random().Seed(7);
        MakeHero();
        MakeRun();
    }

    /// `count` active points on a circle of radius 15 around the origin.
    std::vector<Ref<Entity>> Points(int count) {
        std::vector<Ref<Entity>> out;
        for (int i = 0; i < count; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
            Entity* p = world.CreateObject("Point" + std::to_string(m_points++));
            p->transform.SetPosition({15 * std::cos(a), 15 * std::sin(a), 0});
            out.emplace_back(p);
        }
        return out;
    }

    /// A template with no behaviour, tagged `tag`: it stays where it is taken.
    Entity* Plain(const std::string& tag) {
        Entity* t = world.CreateTemplate("Plain_" + tag + std::to_string(m_plain++));
        t->SetTag(tag);
        return t;
    }
    /// `count` plain templates tagged prefix0, prefix1, ...
    std::vector<Ref<Entity>> Plains(const std::string& prefix, int count) {
        std::vector<Ref<Entity>> out;
        for (int i = 0; i < count; ++i)
            out.emplace_back(Plain(prefix + std::to_string(i)));
        return out;
    }

    /// Indices into `mobs` of the director's current mix.
    static std::vector<int> Mix(const game::SpawnDirector& d) {
        std::vector<int> out;
        for (const auto& t : d.enemy)
            for (size_t i = 0; i < d.mobs.size(); ++i)
                if (d.mobs[i] == t) out.push_back(static_cast<int>(i));
        return out;
    }

    /// The hero's level system, on an object that never wakes, holding `lvl`.
    void HeroLevel(int lvl) {
        Entity* holder = world.CreateObject("Levels");
        holder->Activate(false);
        auto* levels = holder->Add<game::LevelSystem>();
        levels->level = lvl;
        war->level = levels;
    }

    /// A director on its own object, not yet started (its Start runs at the next frame).
    template <class D> D* Director(int32_t cap = 0) {
        auto* d = world.CreateObject("SpawnManager")->template Add<D>();
        d->MaxEnemyPC = d->MaxEnemyMobile = cap;
        d->gm = gm;
        d->warrior = war;
        return d;
    }

    /// Runs game time on to `seconds` since the world began, in frames of about `step` game seconds.
    void RunTo(double seconds, float step = 1.0f) {
        const float scale = step / kFrame;
        while (world.time().time + 1e-6 < seconds) {
            const double left = seconds - world.time().time;
            world.time().timeScale = scale;
            world.Tick(static_cast<float>(std::min<double>(step, left) / scale));
        }
        world.time().timeScale = 1;
    }
    /// Starts what was built (one short frame), then runs on to `seconds`.
    void StartAndRunTo(double seconds, float step = 1.0f) {
        Tick();
        RunTo(seconds, step);
    }

  private:
    int m_points = 0;
    int m_plain = 0;
};

} // namespace spawn_test
