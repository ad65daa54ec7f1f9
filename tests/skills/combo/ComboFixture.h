#pragma once
// The orbit fixture's caster (every skill template in its table, the combo flags) with the real
// combo pickup templates, and a way to drop one at the hero's feet as a chest leaves it.
#include <string>

#include "content/skills/combo/ComboPickupTemplates.h"
#include "content/skills/combo/ComboTuning.h"
#include "skills/orbit/OrbitFixture.h"

namespace combo_test {

using namespace orbit_test;

class ComboFixture : public OrbitFixture {
  protected:
    ComboFixture() { content::BuildComboPickupTemplates(world, nullptr); }

    /// A copy of pickup template `name` at `at` (the hero's spot by default); it touches the hero at
    /// the next physics step.
    Entity* DropPickup(const std::string& name, Vec2 at = {}) {
        Entity* t = world.FindTemplate(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? world.Clone(t, {at.x, at.y, 0}, Quat::Identity()) : nullptr;
    }

    /// Past the 0.2 s an item lies inert after it lands, and the touch that follows.
    void UntilArmed() { Run(0.26f); }

    /// Whether a pickup copy is still about (not destroyed, active).
    bool Lying(const Ref<Entity>& pickup) const { return pickup && pickup->IsActiveInTree(); }
};

} // namespace combo_test
