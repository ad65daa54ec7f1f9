#pragma once
// The skill fixture's caster with the orbiting, turret and chain objects in its table, plus what
// their tests measure: health lost, live copies, angles.
#include <vector>

#include "content/skills/orbit/OrbitSkillTemplates.h"
#include "skills/SkillFixture.h"

namespace orbit_test {

using namespace skill_test;

class OrbitFixture : public SkillFixture {
  protected:
    OrbitFixture() { orbit = content::BuildOrbitSkillTemplates(world, nullptr); }

    /// A caster that never crits, so every hit lands its plain value.
    Warrior* MakeOrbitCaster(const std::function<void(SkillManager&)>& configure = {}) {
        Warrior* w = MakeCaster([&](Warrior& h) {
            h.CrititalRate = 0;
            if (configure) configure(*h.Get<SkillManager>());
        });
        return w;
    }

    static float Lost(const game::Enemy* e) { return e->maxHealth - e->curHealth; }

    template <class C> std::vector<C*> Live() const {
        std::vector<C*> out;
        for (Entity* go : world.Roots())
            Collect<C>(go, out);
        return out;
    }

    content::OrbitSkillTemplates orbit;

  private:
    template <class C> static void Collect(Entity* go, std::vector<C*>& out) {
        if (!go->IsActiveInTree()) return;
        if (auto* c = go->Get<C>()) out.push_back(c);
        for (Transform* child : go->transform.Children())
            Collect<C>(&child->entity(), out);
    }
};

} // namespace orbit_test
