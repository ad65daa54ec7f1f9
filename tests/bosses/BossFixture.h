#pragma once
// The enemy test world with a boss on top: an enemy template flagged as a boss, the behaviour under
// test added by each test, and plain pooled skill objects.
#include <cmath>

#include "enemies/EnemyFixture.h"
#include "engine/render/TrailRenderer.h"

namespace boss_test {

using namespace engine;
using enemy_test::kFrame;
using game::Enemy;

/// The world z angle in [0, 360).
inline float AngleZ(const Entity& go) {
    return std::fmod(go.transform.EulerAngles().z + 360.0f, 360.0f);
}

inline constexpr const char* kSkillTag = "T_BossSkill";

class BossFixture : public enemy_test::EnemyFixture {
  protected:
    /// A boss template with `health` of `maxHealth` left and contact damage `damage`.
    Entity* BossTemplate(int damage = 15) {
        return EnemyTemplate([damage](Enemy& e) {
            e.maxHealth = e.curHealth = 1000;
            e.damage = damage;
            e.isBoss = false; // no boss bar in this world
            e.speed = e.maxSpeed = 0.01f;
        });
    }

    /// A trigger on "EnemyProjectile" with a kinematic body and component T.
    template <class T> Entity* SkillTemplate(float radius = 0.3f) {
        Entity* t = world.CreateTemplate("Skill" + std::to_string(++m_skills));
        t->SetTag(kSkillTag);
        auto* c = t->Add<CircleShape>();
        c->isSensor = true;
        c->radius = radius;
        c->layer = Layer("EnemyProjectile");
        auto* body = t->Add<Body>();
        body->bodyType = BodyType::Kinematic;
        body->gravityScale = 0;
        t->Add<T>();
        return t;
    }

    /// The live skill objects carrying T, in the order they appeared.
    template <class T> std::vector<T*> Live() {
        std::vector<Entity*> found;
        world.FindAllByTag(kSkillTag, found);
        std::vector<T*> out;
        for (Entity* go : found)
            if (go->IsActiveInTree() && !go->IsTemplate())
                if (T* c = go->Get<T>()) out.push_back(c);
        return out;
    }

    /// Health the hero lost to one hit of `hit`, then the hero's grace period is waited out.
    float Lost(const std::function<void()>& hit) {
        const float before = war->curHealth;
        hit();
        const float lost = before - war->curHealth;
        Run(1.0f);
        return lost;
    }

  private:
    int m_skills = 0;
};

} // namespace boss_test
