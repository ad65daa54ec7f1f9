/*
 * Poses an item's first child through an idle loop and a vanish clip, leaving the item's own
 * transform alone.
 */
#include "content/items/ItemAnimations.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

constexpr float kTau = 6.2831853f;

// Position, size and alpha are written together, so a return to Idle would also undo the vanish.
void Pose(engine::Entity& go, float y, float size, float alpha) {
    engine::Transform* body = go.transform.ChildCount() > 0 ? go.transform.GetChild(0) : nullptr;
    if (!body) return;
    body->SetLocalPosition({0, y, 0});
    body->SetLocalScale({size, size, 1});
    if (auto* sprite = body->entity().Get<engine::SpriteRenderer>()) sprite->color.a = alpha;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> MakeItemController(const ItemLookDef& def) {
    auto c = std::make_shared<engine::AnimatorController>("Item");
    c->AddTrigger("Destroy");
    c->AddState("Idle", def.bobSeconds, true);
    // The track outlives this call, so it holds its own copy of def. One full sine turn lets the
    // loop restart without a jump.
    c->SetTrack("Idle",
                [def](engine::Entity& go, float t) { Pose(go, def.bobHeight * std::sin(t * kTau), 1, 1); });
    c->AddState("Destroy", def.vanishSeconds, false);
    // At t = 0.5 the body has 1.4 times its size and alpha 0.5; it ends at 1.8 and 0.
    c->SetTrack("Destroy", [](engine::Entity& go, float t) { Pose(go, 0, 1 + t * 0.8f, 1 - t); });
    c->AddTransition("Idle", "Destroy").WhenTrigger("Destroy");
    return c;
}

} // namespace content
