/*
 * Builds the chest's animator controller, a one-way path through three states: "Idle" wobbles in a
 * loop until the "Open" trigger, "Open" plays the sound and the lid's motion, and "Opened" stays
 * and fades out. The tracks compute scale, look and alpha from normalized time and pass them to
 * Pose, which applies them to the first child. The drop is announced by an event at the end of
 * "Open".
 */
#include "content/chests/ChestAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"
#include "game/meta/PlaysoundOnStart.h"

namespace content {

namespace {

using engine::Entity;

constexpr float kTau = 6.2831853f;
// The open look shows from this point of the opening clip.
constexpr float kLidUp = 0.35f;
constexpr float kOpenVolume = 0.6f;

// Gives two results: the first child through `body` and its sprite as the return value. Either can
// be null, and Pose checks them separately.
engine::SpriteRenderer* BodySprite(Entity& go, engine::Transform*& body) {
    body = go.transform.ChildCount() > 0 ? go.transform.GetChild(0) : nullptr;
    return body ? body->entity().Get<engine::SpriteRenderer>() : nullptr;
}

void Pose(Entity& go, float sx, float sy, engine::LookId look, float alpha) {
    engine::Transform* body = nullptr;
    engine::SpriteRenderer* sprite = BodySprite(go, body);
    if (!body) return;
    body->SetLocalScale({sx, sy, 1});
    if (!sprite) return;
    // A missing look keeps the picture already shown, so the chest does not vanish when the atlas
    // lacks one.
    if (look != engine::kNoLook) sprite->look = look;
    sprite->color.a = alpha;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> MakeChestController(const ChestLooks& looks,
                                                                      const ChestLookDef& def) {
    auto c = std::make_shared<engine::AnimatorController>("Chest");
    c->AddTrigger("Open");
    c->AddState("Idle", def.idleSeconds, true);
    // Looks and numbers are copied into the track, which outlives the references passed in.
    c->SetTrack("Idle", [looks, def](Entity& go, float t) {
        const float k = def.idleWobble * std::sin(t * kTau);
        Pose(go, 1 - k, 1 + k, looks.closed, 1);
    });

    c->AddState("Open", def.openSeconds, false);
    c->SetOnEnter("Open", [](Entity& go) {
        if (auto* sound = go.Get<game::PlaysoundOnStart>()) sound->PlaySound(kOpenVolume);
    });
    // Squash while the lid strains, stretch as it springs up, settle back.
    c->SetTrack("Open", [looks, def](Entity& go, float t) {
        // Two half sine waves that are both zero at 0.35, so the pose does not jump when the look
        // changes. The first dips to -1 at 0.175; the second fades with (1 - t) * 2 and ends at
        // zero, the shape "Opened" begins with.
        const float wave = t < kLidUp ? -std::sin(t / kLidUp * kTau / 2)
                                      : std::sin((t - kLidUp) / (1 - kLidUp) * kTau / 2) * (1 - t) * 2;
        const float k = def.openSquash * wave;
        Pose(go, 1 - k * 0.6f, 1 + k, t < kLidUp ? looks.closed : looks.open, 1);
    });
    c->AddEvent("Open", 1.0f, "DropItem");

    c->AddState("Opened", def.openedSeconds, false);
    c->SetTrack("Opened", [looks, def](Entity& go, float t) {
        // Counts in seconds, so only the last fadeSeconds fade: with 2 s open and a fade of 0.5 s,
        // alpha starts to fall at t = 0.75. fadeSeconds must not be zero.
        const float left = (1 - t) * def.openedSeconds;
        Pose(go, 1, 1, looks.open, std::clamp(left / def.fadeSeconds, 0.0f, 1.0f));
    });

    // The trigger is heard only in "Idle", and no transition leaves "Opened", so a chest opens
    // once.
    c->AddTransition("Idle", "Open").WhenTrigger("Open");
    c->AddTransition("Open", "Opened").ExitTime(1);
    return c;
}

} // namespace content
