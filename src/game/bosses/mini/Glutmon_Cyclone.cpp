/*
 * Sensor events keep the list of what stands in the wind, and each physics step moves the listed
 * hero and enemies toward the mouth in x and y. The hero is shifted by a fixed length per step,
 * enemies by a share of their distance. Without a mouth the step does nothing.
 */
#include "game/bosses/mini/Glutmon_Cyclone.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "game/bosses/mini/Glutmon_Absorb.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"

namespace game {

void Glutmon_Cyclone::Start() {
    const engine::Transform* parent = transform().Parent();
    // A mouth that is already set is kept; otherwise the siblings are searched.
    if (glutMouth || !parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->entity().Get<Glutmon_Absorb>()) glutMouth = &parent->GetChild(i)->entity();
}

void Glutmon_Cyclone::PhysicsStep() {
    const engine::Entity* mouth = glutMouth.Get();
    if (!mouth) return;
    const engine::Vec3 m3 = mouth->transform.Position();
    const engine::Vec2 m{m3.x, m3.y};
    const float dt = engine::Time::FixedDeltaTime();
    for (const auto& ref : trapped) {
        engine::Entity* go = ref.Get();
        // Inactive entities stay listed but are not moved.
        if (!go || !go->IsActiveInTree()) continue;
        auto* body = go->Get<engine::Body>();
        const engine::Vec3 p3 = go->transform.Position();
        const engine::Vec2 p{p3.x, p3.y};
        if (const auto* hero = go->Get<Warrior>()) {
            // The hero's steering sets its velocity outright each step, before or after this one: the
            // pull goes in as the displacement it would add, so it holds in either order.
            const engine::Vec2 to = p - (p - m).Normalized() * (hero->speed * 0.5f * dt);
            // With speed 4 and a step of 0.02 s the hero shifts 0.04, however far off it is; z is
            // kept.
            go->transform.SetPosition({to.x, to.y, p3.z});
        } else if (body && go->Get<Enemy>()) {
            // At a step of 0.02 s an enemy covers 4% of the gap, so 0.2 from 5 away, and slows as
            // it nears the mouth.
            body->MovePosition(p - (p - m) * (2 * dt));
        }
    }
}

void Glutmon_Cyclone::OnSensorBegin(engine::Shape& other) {
    engine::Entity* go = &other.entity();
    if (std::none_of(trapped.begin(), trapped.end(), [go](const auto& r) { return r.Get() == go; }))
        trapped.emplace_back(go);
}

void Glutmon_Cyclone::OnSensorEnd(engine::Shape& other) {
    engine::Entity* go = &other.entity();
    // Also drops references whose entity is gone.
    std::erase_if(trapped, [go](const auto& r) { return r.Get() == go || !r; });
    // Whatever leaves the wind is stopped, so it does not drift on.
    if (auto* body = go->Get<engine::Body>()) body->SetVelocity({});
}

} // namespace game
