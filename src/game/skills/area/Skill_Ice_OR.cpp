/*
 * Ends the field after its lifetime and, while isThunder is set, drops batches of pooled strikes
 * at random points around it. Update runs the countdown and CallStrikes places one batch.
 */
#include "game/skills/area/Skill_Ice_OR.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/skills/strike/Skill_Thunder.h"

namespace game {

namespace {
constexpr float kStrikeInset = 0.5f; // strikes stay this far inside the square vertically
} // namespace

void Skill_Ice_OR::Update() {
    world().Destroy(&entity(), TimeDestoy);
    if (!isThunder) return;
    // With the default timeThunder of 0 the first batch falls on the first frame.
    if (timeThunder <= 0) {
        CallStrikes();
        timeThunder = startTimeThunder;
    }
    timeThunder -= engine::Time::DeltaTime();
}

void Skill_Ice_OR::CallStrikes() {
    engine::Entity* tpl = Thunder.Get();
    if (!tpl) return;
    engine::Random& random = world().random();
    const auto range = static_cast<float>(RangeSlow);
    for (int32_t i = 0; i < countThunder; ++i) {
        // The bounds are integers here, so strikes stand at whole-unit offsets in x, while y is
        // continuous: RangeSlow 3 gives -2.5 to 2.5.
        const auto x = static_cast<float>(random.Range(-RangeSlow, RangeSlow));
        const float y = random.Range(-range + kStrikeInset, range - kStrikeInset);
        engine::Entity* go = world().pool().Take(tpl, transform().Position() + engine::Vec3{x, y, 0},
                                                 engine::Quat::Identity());
        if (auto* strike = go->Get<Skill_Thunder>()) strike->damage = Damage;
    }
}

} // namespace game
