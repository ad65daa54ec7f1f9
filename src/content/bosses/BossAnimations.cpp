/*
 * Adds procedural skill clips to a copy of a boss's base controller, and builds small standalone
 * controllers for the roots and the ghost sword. A boss clip is a pose function of normalized time
 * t that AddClip wraps in a track, with a reset on exit. Triggers and the Regen bool start the
 * clips, and events placed inside them mark the moment a skill takes effect. The boss poses move
 * the first child, while the roots and sword tracks change the entity itself.
 */
#include "content/bosses/BossAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using engine::Entity;
using engine::Transform;

constexpr float kTeleInSeconds = 1.0f;
constexpr float kTeleOutSeconds = 0.3f;
constexpr float kSlashWindUp = 0.7f;
// A fraction of the clip, not seconds, like the other Frame constants: 0.6 of the 0.7 s wind-up is
// 0.42 s in.
constexpr float kSlashFrame = 0.6f;
constexpr float kRootsCast = 0.8f;
constexpr float kRootsFrame = 0.5f;
constexpr float kRegenSeconds = 1.2f;
constexpr float kRegenFrame = 0.5f;
constexpr float kSwordFrame = 0.5f;
constexpr float kSwordFadeSeconds = 0.8f;

Transform* GiveBody(Entity& go) {
    return go.transform.ChildCount() > 0 ? go.transform.GetChild(0) : nullptr;
}

engine::SpriteRenderer* Sprite(Transform* body) {
    return body ? body->entity().Get<engine::SpriteRenderer>() : nullptr;
}

// Overwrites the whole local transform, so a pose never builds on the previous frame's; callers
// must include bodyScale in sx and sy.
void Pose(Transform& body, engine::Vec3 pos, float angleZ, float sx, float sy) {
    body.SetLocalPosition(pos);
    body.SetLocalRotation(engine::Quat::Euler(0, 0, angleZ));
    body.SetLocalScale({sx, sy, 1});
}

// A clip of a boss: hands over to the death clip, poses the body, and rests it on the way out.
void AddClip(engine::AnimatorController& c, const char* name, float seconds, const BossClips& m,
             void (*pose)(Transform&, engine::SpriteRenderer*, const BossClips&, float)) {
    c.AddState(name, seconds, false);
    c.SetTrack(name, [m, pose](Entity& go, float t) {
        // Checked on every track call, so a boss tagged mid-skill leaves for its death clip at
        // once instead of finishing the skill. The base controller has to supply the "Die" state.
        if (go.HasTag("Die")) {
            if (auto* a = go.Get<engine::Animator>()) a->Play("Die");
            return;
        }
        if (Transform* body = GiveBody(go)) pose(*body, Sprite(body), m, t);
    });
    // Poses may end shrunken, tilted, transparent or on frame1; without this reset the next state
    // would inherit that. Both callbacks copy m, so the controller can outlive the caller's
    // BossClips.
    c.SetOnExit(name, [m](Entity& go) {
        Transform* body = GiveBody(go);
        if (!body) return;
        Pose(*body, {}, 0, m.bodyScale, m.bodyScale);
        if (auto* s = Sprite(body)) {
            s->look = m.idle;
            s->color.a = 1;
        }
    });
}

// The turn grows with t squared, so it starts slowly: 135 degrees at t = 0.5, 540 at the end.
// Scale falls to 0.3 of bodyScale, the size from which TeleOutPose grows back.
void TeleInPose(Transform& body, engine::SpriteRenderer* s, const BossClips& m, float t) {
    const float k = m.bodyScale * (1 - 0.7f * t);
    Pose(body, {0, 0.4f * t, 0}, 540 * t * t, k, k);
    if (s) s->color.a = std::max(0.0f, 1 - t);
}

void TeleOutPose(Transform& body, engine::SpriteRenderer* s, const BossClips& m, float t) {
    const float k = m.bodyScale * (0.3f + 0.7f * t);
    Pose(body, {}, 0, k, k);
    if (s) s->color.a = t;
}

// Crouches and shakes, then springs up as the ring leaves.
void WindUpPose(Transform& body, engine::SpriteRenderer* s, const BossClips& m, float t) {
    const float s0 = m.bodyScale;
    // Up to kSlashFrame, u runs 0 to 1 and deepens the crouch and the shake together. After it, v
    // runs 0 to 1 and the stretch eases out: at t = 0.8, v is 0.5, leaving the body 1.1 times as
    // tall and 0.96 as wide. At v = 1 it is back at rest size.
    if (t < kSlashFrame) {
        const float u = t / kSlashFrame;
        const float shake = 0.06f * s0 * u * std::sin(t * 90);
        Pose(body, {shake, -0.12f * s0 * u, 0}, 0, s0 * (1 + 0.18f * u), s0 * (1 - 0.15f * u));
    } else {
        const float v = (t - kSlashFrame) / (1 - kSlashFrame);
        Pose(body, {0, 0.1f * s0 * (1 - v), 0}, 0, s0 * (1 - 0.08f * (1 - v)), s0 * (1 + 0.2f * (1 - v)));
    }
    if (s) s->look = t < kSlashFrame ? m.frame1 : m.idle;
}

// Stretches up and trembles, as if drawing something out of the ground.
void CastPose(Transform& body, engine::SpriteRenderer* s, const BossClips& m, float t) {
    const float s0 = m.bodyScale;
    // Rises on a quarter sine to 1 at kRootsFrame, then falls linearly to 0: about 0.71 at t =
    // 0.25 and 0.5 at t = 0.75. The min holds the sine at its peak during the fall.
    const float up = std::sin(std::min(1.0f, t / kRootsFrame) * engine::kPi * 0.5f) *
                     (t < kRootsFrame ? 1 : 1 - (t - kRootsFrame) / (1 - kRootsFrame));
    Pose(body, {0.03f * s0 * std::sin(t * 70), 0.15f * s0 * up, 0}, 0, s0 * (1 - 0.08f * up),
         s0 * (1 + 0.22f * up));
    if (s) s->look = m.frame1;
}

// Tips back to drink, twice.
void DrinkPose(Transform& body, engine::SpriteRenderer*, const BossClips& m, float t) {
    // Two full sine waves, swinging 14 degrees to either side. Tilt, lift and swelling are all
    // zero at both ends, so the clip joins the rest pose without a jump.
    const float tilt = 14 * std::sin(t * 2 * engine::kPi * 2);
    const float k = m.bodyScale * (1 + 0.05f * std::sin(t * engine::kPi));
    Pose(body, {0, 0.05f * std::fabs(tilt) / 14, 0}, tilt, k, k);
}

} // namespace

std::shared_ptr<const engine::AnimatorController> MakeBossController(const engine::AnimatorController& base,
                                                                     const BossClips& m) {
    auto c = std::make_shared<engine::AnimatorController>(base);
    // Skills start from and return to this state; a base without "Idle" uses "Walk" instead.
    const char* rest = c->StateIndex("Idle") >= 0 ? "Idle" : "Walk";
    if (m.tele) {
        c->AddTrigger("Tele_In");
        c->AddTrigger("Tele_Out");
        AddClip(*c, "Tele_In", kTeleInSeconds, m, TeleInPose);
        AddClip(*c, "Tele_Out", kTeleOutSeconds, m, TeleOutPose);
        c->AddAnyStateTransition("Tele_In").WhenTrigger("Tele_In");
        // No ExitTime here: the trigger alone ends the vanished pose, however long that takes.
        c->AddTransition("Tele_In", "Tele_Out").WhenTrigger("Tele_Out");
        c->AddTransition("Tele_Out", rest).ExitTime(1);
    }
    if (m.slashes) {
        c->AddTrigger("Skill");
        AddClip(*c, "Skill", kSlashWindUp, m, WindUpPose);
        // Uses the same constant as WindUpPose, so the event falls where the crouch turns into the
        // spring. This event name is separate from the "Skill1" state and trigger of the roots
        // clip below.
        c->AddEvent("Skill", kSlashFrame, "Skill1");
        c->AddTransition(rest, "Skill").WhenTrigger("Skill");
        c->AddTransition("Attack", "Skill").WhenTrigger("Skill");
        c->AddTransition("Skill", rest).ExitTime(1);
    }
    if (m.roots) {
        c->AddTrigger("Skill1");
        AddClip(*c, "Skill1", kRootsCast, m, CastPose);
        c->AddEvent("Skill1", kRootsFrame, "SpawnSkill_1");
        c->AddTransition(rest, "Skill1").WhenTrigger("Skill1");
        c->AddTransition("Attack", "Skill1").WhenTrigger("Skill1");
        c->AddTransition("Skill1", rest).ExitTime(1);
    }
    if (m.regen) {
        c->AddBool("Regen");
        AddClip(*c, "Regen", kRegenSeconds, m, DrinkPose);
        c->AddEvent("Regen", kRegenFrame, "Regen");
        c->AddTransition(rest, "Regen").WhenBool("Regen", true);
        c->AddTransition("Attack", "Regen").WhenBool("Regen", true);
        // Leaves after one drink whatever the bool says; if it is still true, the transition out
        // of rest can start another.
        c->AddTransition("Regen", rest).ExitTime(1);
    }
    // Adds no state of its own: the event goes onto the "Attack" clip that the base must already
    // have.
    if (m.swords) c->AddEvent("Attack", kSwordFrame, "SKill_Boss_Vengeful");
    return c;
}

std::shared_ptr<const engine::AnimatorController> MakeRootsController(float seconds) {
    auto c = std::make_shared<engine::AnimatorController>("BossRoots");
    c->AddState("Burst", seconds, false);
    c->SetTrack("Burst", [](Entity& go, float t) {
        // Out of the ground in a fifth of the clip, a wobble, then back down.
        const float grow = t < 0.2f ? t / 0.2f : t > 0.8f ? (1 - t) / 0.2f : 1.0f;
        const float wobble = 1 + 0.06f * std::sin(t * 40);
        // Opaque once grow reaches two thirds; at t = 0.1, grow is 0.5 and alpha 0.75. Width never
        // drops below a fifth before the wobble, so the roots rise as a thin shoot rather than
        // from a point.
        if (auto* s = go.Get<engine::SpriteRenderer>()) s->color.a = std::min(1.0f, grow * 1.5f);
        go.transform.SetLocalScale({std::max(0.2f, grow) * wobble, grow, 1});
    });
    c->AddEvent("Burst", 1.0f, "DestroyGameobjet");
    return c;
}

std::shared_ptr<const engine::AnimatorController> MakeGhostSwordController() {
    auto c = std::make_shared<engine::AnimatorController>("GhostSword");
    c->AddTrigger("Destroy");
    // The shimmer is one sine wave per loop, between alpha 0.6 and 1, and starts and ends at 0.8,
    // so the loop shows no seam.
    c->AddState("Idle", 0.6f, true);
    c->SetTrack("Idle", [](Entity& go, float t) {
        if (auto* s = go.Get<engine::SpriteRenderer>())
            s->color.a = 0.8f + 0.2f * std::sin(t * 2 * engine::kPi);
    });
    c->AddState("Destroy", kSwordFadeSeconds, false);
    c->SetTrack("Destroy", [](Entity& go, float t) {
        if (auto* s = go.Get<engine::SpriteRenderer>()) s->color.a = 1 - t;
    });
    c->AddTransition("Idle", "Destroy").WhenTrigger("Destroy");
    return c;
}

} // namespace content
