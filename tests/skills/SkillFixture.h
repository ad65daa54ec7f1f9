#pragma once
// The attack fixture's hero and enemies, plus what casting needs: the combo flags, the spawner, the
// real skill templates in the table, and the results counters. Every skill starts unlearnt with its
// timer run out; tests learn what they cast.
#include "hero/attacks/AttackFixture.h"

#include "content/skills/strike/SkillTemplates.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SpawnSkill.h"
#include "game/skills/combo/Skill_Combo.h"

namespace skill_test {

using namespace attack_test;
using game::SkillManager;

class SkillFixture : public AttackFixture {
  protected:
    SkillFixture() {
        world.random().Seed(7);
        skillTemplates = content::BuildSkillTemplates(world, nullptr);
        stats = world.CreateObject("Stats")->Add<game::Stat_Skill_Manager>();
    }

    /// A warrior at the origin with the skill pass wired; its basic attack never fires.
    Warrior* MakeCaster(const std::function<void(Warrior&)>& configure = {}) {
        Warrior* w = MakeHero(kWarrior, {}, [&](Warrior& h) {
            h.entity().Add<game::Skill_Combo>();
            h.entity().Add<game::SpawnSkill>();
            world.CreateObject("objectchill", &h.entity()); // the slashes' holder
            content::ApplySkillTemplates(*h.entity().Get<SkillManager>(), skillTemplates, &h.entity());
            if (configure) configure(h);
        });
        sk = hero->Get<SkillManager>();
        combo = hero->Get<game::Skill_Combo>();
        war->timeBtwShots = 1e6f;
        return w;
    }

    /// Still enemies at the given points, listed in reach after a physics step and targeted after
    /// the next search.
    void Enemies(std::initializer_list<Vec2> at) {
        for (Vec2 p : at)
            MakeEnemy({p});
    }

    /// Live copies of a skill template (pooled ones included while out).
    std::vector<Entity*> Out(const Ref<Entity>& tpl) const { return Copies(tpl->name.c_str()); }

    static float Degrees(const Entity* go) {
        const Vec3 x = go->transform.Right();
        float a = std::atan2(x.y, x.x) * kRad2Deg;
        return a < -0.01f ? a + 360 : a;
    }

    TweenSystem tweens{world};
    content::SkillTemplates skillTemplates;
    game::Stat_Skill_Manager* stats = nullptr;
    SkillManager* sk = nullptr;
    game::Skill_Combo* combo = nullptr;
};

} // namespace skill_test
