#pragma once
// The skill fixture plus what the lingering skills' tests share: contacts called by hand on far-away
// enemies, damage read off them, and the crit roll kept out.
#include <vector>

#include "content/skills/area/AreaSkillTemplates.h"
#include "skills/SkillFixture.h"

namespace area_test {

using namespace skill_test;
namespace names = content::area_skill_names;

class AreaSkillFixture : public SkillFixture {
  protected:
    /// A caster whose basic attack and crits stay out of the numbers.
    Warrior* Caster(const std::function<void(SkillManager&)>& learn = {}) {
        Warrior* w = MakeCaster([&](Warrior& h) {
            if (learn) learn(*h.Get<SkillManager>());
        });
        war->CrititalRate = 0;
        return w;
    }
    Entity* Take(const char* tpl, Vec2 at) {
        return world.pool().Take(world.FindTemplate(tpl), {at.x, at.y, 0}, Quat::Identity());
    }
    static Shape& GiveBody(game::Enemy* e) { return *e->Get<CircleShape>(); }
    static float Lost(const game::Enemy* e) { return e->maxHealth - e->curHealth; }
    /// Still enemies far from the hero and from each other, for contacts called by hand.
    std::vector<game::Enemy*> Row(int n, float health = 1000, float speed = 0) {
        std::vector<game::Enemy*> out;
        for (int i = 0; i < n; ++i) {
            game::Enemy* e = MakeEnemy({{100.0f + 4 * static_cast<float>(i), 80}, health});
            e->speed = e->maxSpeed = speed;
            out.push_back(e);
        }
        return out;
    }
    std::vector<Entity*> Live(const char* tpl) const { return Copies(tpl); }
};

} // namespace area_test
