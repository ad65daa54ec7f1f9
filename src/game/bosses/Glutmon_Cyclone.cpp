/*
 * Lists the objects inside the wind and moves them toward the mouth on each physics step. The hero
 * is drawn at a steady pace, while enemies are drawn faster the farther away they are. Start finds
 * the mouth if none was assigned, and without a mouth nothing is pulled.
 */
#include "game/bosses/Glutmon_Cyclone.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/Glutmon_Absorb.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"

namespace game {

void Glutmon_Cyclone::Start() {
    const engine::Transform* parent = transform().Parent();
    if (glutMouth || !parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->gameObject().GetComponent<Glutmon_Absorb>()) glutMouth = &parent->GetChild(i)->gameObject();
}

void Glutmon_Cyclone::FixedUpdate() {
    const engine::GameObject* mouth = glutMouth.Get();
    if (!mouth) return;
    const engine::Vec3 m3 = mouth->transform.Position();
    const engine::Vec2 m{m3.x, m3.y};
    const float dt = engine::Time::FixedDeltaTime();
    for (const auto& ref : trapped) {
        engine::GameObject* go = ref.Get();
        // An object switched off while inside stays listed but is not moved.
        if (!go || !go->ActiveInHierarchy()) continue;
        auto* body = go->GetComponent<engine::Rigidbody2D>();
        const engine::Vec3 p3 = go->transform.Position();
        const engine::Vec2 p{p3.x, p3.y};
        if (const auto* hero = go->GetComponent<Warrior>()) {
            // The hero's steering sets its velocity outright each step, before or after this one: the
            // pull goes in as the displacement it would add, so it holds in either order.
            const engine::Vec2 to = p - (p - m).Normalized() * (hero->speed * 0.5f * dt);
            // The pull is half the hero's own speed at any distance: speed 6 with a 0.02 s step
            // gives 0.06 units. Depth is kept.
            go->transform.SetPosition({to.x, to.y, p3.z});
        } else if (body && go->GetComponent<Enemy>()) {
            // Each step closes a fixed share of the gap. With a 0.02 s step that is 4 percent, so
            // 0.2 units from 5 away but 0.04 from 1 away.
            body->MovePosition(p - (p - m) * (2 * dt));
        }
    }
}

void Glutmon_Cyclone::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* go = &other.gameObject();
    // One entry per object, or something with several colliders would be pulled several times per
    // step.
    if (std::none_of(trapped.begin(), trapped.end(), [go](const auto& r) { return r.Get() == go; }))
        trapped.emplace_back(go);
}

void Glutmon_Cyclone::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject* go = &other.gameObject();
    // References whose object is gone are swept out here too.
    std::erase_if(trapped, [go](const auto& r) { return r.Get() == go || !r; });
    // Whatever has a body leaves the wind at rest instead of drifting on.
    if (auto* body = go->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({});
}

} // namespace game
