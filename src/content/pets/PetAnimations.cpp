/*
 * Builds animator controllers for the companions in code. Frames are looked up in the atlas by
 * name, tracks pose the sprite on the object's first child, and enter, event and exit hooks
 * connect each clip to sound, game logic and trigger clean-up. Ordinary pets start any clip by its
 * trigger and fall back to "Idle"; the buddy instead goes one way, from "Down" through "Wake" to
 * "Idle", when a bool is set.
 */
#include "content/pets/PetAnimations.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/meta/PlaysoundOnStart.h"

namespace content {

namespace {

using engine::Entity;
using engine::LookId;

constexpr float kIdleSeconds = 0.7f;
constexpr float kPulse = 0.3f; // extra size at the clip's peak
constexpr float kSoundVolume = 0.35f;
constexpr float kPi = 3.14159265f;

// The two pictures a clip alternates between; kNoLook means there is none to show.
struct Frames {
    LookId a = engine::kNoLook, b = engine::kNoLook;
};

// A null atlas gives two empty frames, so a controller can still be built and its clips still
// pulse, sound and fire events.
Frames FindFrames(engine::TextureAtlas* atlas, const std::string& look) {
    if (!atlas) return {};
    return {atlas->Find(look + "_0"), atlas->Find(look + "_1")};
}

// Null when the object has no child or the child has no sprite; Pose then does nothing.
engine::SpriteRenderer* Art(Entity& go) {
    engine::Transform* art = go.transform.ChildCount() > 0 ? go.transform.GetChild(0) : nullptr;
    return art ? art->entity().Get<engine::SpriteRenderer>() : nullptr;
}

// One pose: the frame, a size pulse and a tint.
void Pose(Entity& go, LookId look, float grow, engine::Color tint) {
    engine::SpriteRenderer* sprite = Art(go);
    if (!sprite) return;
    // An empty frame keeps the picture the sprite already shows, while scale and tint still apply.
    if (look != engine::kNoLook) sprite->look = look;
    sprite->entity().transform.SetLocalScale({1 + grow, 1 + grow, 1});
    sprite->color = tint;
}

// The first half of the loop shows one frame and the second half the other. Size 0 and white also
// clear what a cut-off clip left behind.
engine::AnimatorTrack IdleTrack(Frames f) {
    return [f](Entity& go, float t) { Pose(go, t < 0.5f ? f.a : f.b, 0, engine::Color::White()); };
}

engine::AnimatorTrack ClipTrack(Frames f, engine::Color glow) {
    return [f, glow](Entity& go, float t) {
        // Rises from 0 to 1 at mid-clip and falls back to about 0, so a clip starts and ends at
        // normal size and colour. At the peak the sprite is 1.3 times its size.
        const float k = std::sin(t * kPi);
        // Blends each channel from 1 towards the glow: a glow of 0.5 at k = 0.5 gives 0.75.
        const engine::Color tint{1 + (glow.r - 1) * k, 1 + (glow.g - 1) * k, 1 + (glow.b - 1) * k, 1};
        Pose(go, t < 0.5f ? f.a : f.b, kPulse * k, tint);
    };
}

engine::AnimatorHook Voice(const char* clip) {
    return [clip](Entity& go) {
        // A pet without the sound component plays the clip silently.
        if (auto* voice = go.Get<game::PlaysoundOnStart>()) voice->PlaySoundFX(clip, kSoundVolume);
    };
}

void AddClip(engine::AnimatorController& c, Frames f, const PetClipDef& clip, const char* back,
             bool triggered) {
    c.AddState(clip.state, clip.seconds, false);
    c.SetTrack(clip.state, ClipTrack(f, clip.glow));
    if (clip.sound) c.SetOnEnter(clip.state, Voice(clip.sound));
    if (clip.event) c.AddEvent(clip.state, clip.eventAt, clip.event);
    // Every clip plays once to its end and then goes to `back`.
    c.AddTransition(clip.state, back).ExitTime(1);
    if (!triggered) return;
    // A trigger raised again while the clip plays must not replay it at once.
    const std::string trigger = clip.state;
    c.SetOnExit(clip.state, [trigger](Entity& go) {
        if (auto* a = go.Get<engine::Animator>()) a->ResetTrigger(trigger);
    });
}

} // namespace

std::shared_ptr<const engine::AnimatorController> MakePetController(engine::TextureAtlas* atlas,
                                                                    const std::string& look,
                                                                    const std::vector<PetClipDef>& clips) {
    auto c = std::make_shared<engine::AnimatorController>(look);
    for (const PetClipDef& clip : clips)
        c->AddTrigger(clip.state);
    const Frames f = FindFrames(atlas, look);
    c->AddState("Idle", kIdleSeconds, true);
    c->SetTrack("Idle", IdleTrack(f));
    for (const PetClipDef& clip : clips) {
        AddClip(*c, f, clip, "Idle", true);
        // Reachable from any state, so one clip can cut into another without waiting for "Idle".
        c->AddAnyStateTransition(clip.state).WhenTrigger(clip.state);
    }
    return c;
}

// "Revive" is a bool, not a trigger, so it still counts if it was set before the controller looked
// at it. Nothing leads back to "Down": once awake, the buddy stays up.
std::shared_ptr<const engine::AnimatorController> MakeBuddyController(engine::TextureAtlas* atlas) {
    auto c = std::make_shared<engine::AnimatorController>("pet_buddy");
    c->AddBool("Revive");
    const Frames down = FindFrames(atlas, "pet_buddy_down");
    const Frames up = FindFrames(atlas, "pet_buddy");
    // Twice the idle length: each frame stays for 0.7 seconds instead of 0.35, a slower breath.
    c->AddState("Down", kIdleSeconds * 2, true);
    c->SetTrack("Down", IdleTrack(down));
    c->AddState("Idle", kIdleSeconds, true);
    c->SetTrack("Idle", IdleTrack(up));
    // Uses the standing frames, so the buddy is upright from the first moment of waking. The event
    // is null, which leaves its time of 0.5 unused, and `triggered` is false because no trigger
    // named "Wake" exists to reset.
    AddClip(*c, up, {"Wake", 0.6f, "pet_revive", nullptr, 0.5f, engine::Color::Hex(0xfff1a8)}, "Idle", false);
    c->AddTransition("Down", "Wake").WhenBool("Revive", true);
    return c;
}

} // namespace content
