/*
 * Builds the state machine that swaps a character's sprite look between standing, walking and
 * attacking. Looks are resolved once, while the controller is built, and captured by value in the
 * track callbacks, so the atlas is not consulted during play. Each callback hands its choice to
 * Show, which changes nothing for kNoLook or an entity without a sprite.
 */
#include "content/art/SpriteAnimations.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"

namespace content {

using namespace engine;

namespace {
LookId LookOr(TextureAtlas* atlas, const std::string& name, LookId fallback) {
    return atlas && atlas->Has(name) ? atlas->Find(name) : fallback;
}

void Show(Entity& go, LookId look) {
    if (look == kNoLook) return;
    if (auto* sprite = go.Get<SpriteRenderer>()) sprite->look = look;
}
} // namespace

std::shared_ptr<AnimatorController> MakeHeroController(TextureAtlas* atlas, const std::string& base,
                                                       const WalkCycleDef& def) {
    auto c = std::make_shared<AnimatorController>(base);
    c->AddFloat("Speed");
    c->AddTrigger("Attack");
    c->AddState("Idle", 1.0f, true);
    // One loop holds both frames: with 0.16 s a frame it lasts 0.32 s, and the track swaps looks
    // at t = 0.5.
    c->AddState("Walk", def.frameSeconds * 2, true);
    c->AddState("Attack", def.attackSeconds, false);
    c->SetDefaultState("Idle");

    LookId idle = LookOr(atlas, base, kNoLook);
    LookId walk0 = LookOr(atlas, base + "_0", idle), walk1 = LookOr(atlas, base + "_1", idle);
    LookId attack = LookOr(atlas, base + "_atk", idle);
    c->SetTrack("Idle", [idle](Entity& go, float) { Show(go, idle); });
    c->SetTrack("Walk", [walk0, walk1](Entity& go, float t) { Show(go, t < 0.5f ? walk0 : walk1); });
    c->SetTrack("Attack", [attack](Entity& go, float) { Show(go, attack); });

    c->AddTransition("Idle", "Walk").WhenGreater("Speed", def.walkThreshold);
    c->AddTransition("Walk", "Idle").WhenLess("Speed", def.walkThreshold);
    c->AddAnyStateTransition("Attack").WhenTrigger("Attack");
    c->AddTransition("Attack", "Walk").ExitTime(1.0f).WhenGreater("Speed", def.walkThreshold);
    // Has no Speed test, so it follows the Walk exit; tried first, it could claim every finished
    // attack.
    c->AddTransition("Attack", "Idle").ExitTime(1.0f);
    return c;
}

} // namespace content
