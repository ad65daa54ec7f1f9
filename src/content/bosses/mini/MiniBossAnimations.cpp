/*
 * Makes the mini-bosses' animator controllers by copying a base controller and adding skill states
 * to the copy, so the base stays as it was. The motion is computed, not stored: each skill state's
 * track turns normalized time from 0 to 1 into a swell value, and from that into the body's scale
 * and offset. Events placed in the clips call the behaviours by name at the moments set in the
 * tuning, and triggers lead from rest or attack into a skill and back. The acid child gets a
 * controller of its own, built from nothing, whose track also switches its collider.
 */
#include "content/bosses/mini/MiniBossAnimations.h"

#include <algorithm>
#include <cmath>

#include "content/bosses/mini/MiniBossTuning.h"
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using engine::Entity;
using engine::Transform;

// Null when the object has no child; the callers then leave the pose alone.
Transform* GiveBody(Entity& go) {
    return go.transform.ChildCount() > 0 ? go.transform.GetChild(0) : nullptr;
}

// A skill clip that hands over to the death clip and leaves the body at rest.
void AddSkillClip(engine::AnimatorController& c, const char* name, float seconds, float k,
                  float (*swell)(float t), float tremble) {
    c.AddState(name, seconds, false);
    // The body scale and the swell function are captured by value because the track outlives this
    // call. The "Die" tag is looked at on every run of the track, so a boss killed in mid-skill
    // goes over to its death clip without waiting for the skill to end.
    c.SetTrack(name, [k, swell, tremble](Entity& go, float t) {
        if (go.HasTag("Die")) {
            if (auto* a = go.Get<engine::Animator>()) a->Play("Die");
            return;
        }
        Transform* body = GiveBody(go);
        if (!body) return;
        const float s = swell(t);
        // The shake is tied to normalized time, so a clip of whatever length makes about 19 swings
        // (120 / 2 pi). The offset never exceeds tremble * k.
        body->SetLocalPosition({tremble * k * std::sin(t * 120), 0, 0});
        // The swell widens more than it heightens: with k = 1.1 and s = 1 the body is 1.375 wide
        // and 1.265 high.
        body->SetLocalScale({k * (1 + 0.25f * s), k * (1 + 0.15f * s), 1});
    });
    // Takes back the offset and the stretch, so the next clip starts from the boss's own scale and
    // not from the last pose of the skill.
    c.SetOnExit(name, [k](Entity& go) {
        if (Transform* body = GiveBody(go)) {
            body->SetLocalPosition({});
            body->SetLocalScale({k, k, 1});
        }
    });
}

// Grows while it breathes in, stays wide while the mouth is open, shrinks at the bite.
float RoarSwell(float t) {
    // The steps at 0.2 and 0.8 equal openAt and biteAt in GlutmonTuning but are written out here:
    // retuning those moves the events, not the swelling.
    return t < 0.2f ? t / 0.2f : t < 0.8f ? 1.0f : std::max(0.0f, 1 - (t - 0.8f) / 0.2f);
}

// Leans back for the throw and snaps forward.
float ThrowSwell(float t) {
    // Peaks at 0.5, where throwAt also lies, and is back to zero at 0.75; the clamp holds it there
    // to the end.
    return t < 0.5f ? t / 0.5f : std::max(0.0f, 1 - (t - 0.5f) * 4);
}
// Out of a point to full size.
float ArriveSwell(float t) {
    return t - 1;
}

// Flat on take-off and landing, tall in the air.
float LeapSwell(float t) {
    return t < 0.1f || t > 0.9f ? -0.8f : 0.6f * std::sin(t * engine::kPi);
}
// Puffs up, then empties at the spit.
float SpitSwell(float t) {
    // Reaches 1 at the middle of the clip, the same moment as spitAt, and falls evenly to 0.
    return t < 0.5f ? 2 * t : std::max(0.0f, 2 - 2 * t);
}

// The spit is harmless while its slime is in the air (its body collider off).
void ShowAcid(Entity& go, float alpha, bool live) {
    const Transform* owner = go.transform.Parent();
    const auto* hull = owner ? owner->entity().Get<engine::Shape>() : nullptr;
    live = live && (!hull || hull->Enabled());
    if (auto* s = go.Get<engine::SpriteRenderer>()) s->color.a = alpha;
    // The collider is touched only when its state really changes, since the tracks ask for it
    // again on every run.
    if (auto* c = go.Get<engine::Shape>(); c && c->Enabled() != live) c->SetEnabled(live);
}

// Skills return to "Idle" if the base has it, otherwise to "Walk", which is assumed to exist and
// not checked.
const char* RestState(const engine::AnimatorController& c) {
    return c.StateIndex("Idle") >= 0 ? "Idle" : "Walk";
}

// The skill can start from rest and, if the base has an "Attack" state, out of an attack too. It
// plays to its end and goes back to rest, not to the interrupted attack.
void TriggeredClip(engine::AnimatorController& c, const char* name, const char* rest) {
    c.AddTrigger(name);
    c.AddTransition(rest, name).WhenTrigger(name);
    if (c.StateIndex("Attack") >= 0) c.AddTransition("Attack", name).WhenTrigger(name);
    c.AddTransition(name, rest).ExitTime(1);
}

} // namespace

std::shared_ptr<const engine::AnimatorController>
MakeGlutmonController(const engine::AnimatorController& base, const GlutmonTuning& t, float bodyScale) {
    auto c = std::make_shared<engine::AnimatorController>(base);
    AddSkillClip(*c, "Roar", t.roarSeconds, bodyScale, RoarSwell, 0.04f);
    // With a roar of 3.2 s the three events fall at 0.64, 2.56 and 2.88 s. They must stay in this
    // order for the mouth to open before it bites.
    c->AddEvent("Roar", t.openAt, "MouthOpened");
    c->AddEvent("Roar", t.biteAt, "Yummy");
    c->AddEvent("Roar", t.closeAt, "MouthClosed");
    TriggeredClip(*c, "Roar", RestState(*c));
    return c;
}

std::shared_ptr<const engine::AnimatorController>
MakePumpkingController(const engine::AnimatorController& base, const PumpkingTuning& t, float bodyScale) {
    auto c = std::make_shared<engine::AnimatorController>(base);
    const char* rest = RestState(*c);
    c->AddBool("Nightmare");
    AddSkillClip(*c, "Skill1", t.throwSeconds, bodyScale, ThrowSwell, 0.02f);
    c->AddEvent("Skill1", t.throwAt, "Pumking_Teleport");
    TriggeredClip(*c, "Skill1", rest);
    // Only the way out of this state is set up here. No trigger leads in, so it has to be played
    // by its name, which is also the name of the event in "Skill1".
    AddSkillClip(*c, "Pumking_Teleport", t.teleportSeconds, bodyScale, ArriveSwell, 0);
    c->AddTransition("Pumking_Teleport", rest).ExitTime(1);
    return c;
}

std::shared_ptr<const engine::AnimatorController> MakeSlimoController(const engine::AnimatorController& base,
                                                                      const SlimoTuning& t, float bodyScale) {
    auto c = std::make_shared<engine::AnimatorController>(base);
    const char* rest = RestState(*c);
    AddSkillClip(*c, "jumpAttack", t.leapSeconds, bodyScale, LeapSwell, 0);
    TriggeredClip(*c, "jumpAttack", rest);
    AddSkillClip(*c, "acid", t.spitSeconds, bodyScale, SpitSwell, 0.03f);
    c->AddEvent("acid", t.spitAt, "AcidAttack");
    TriggeredClip(*c, "acid", rest);
    return c;
}

std::shared_ptr<const engine::AnimatorController> MakeAcidController(const SlimoTuning& t) {
    auto c = std::make_shared<engine::AnimatorController>("SlimoAcid");
    c->AddTrigger("Attack");
    c->AddState("Idle", 1, true);
    // Runs for as long as the acid rests and holds it invisible with its collider off.
    c->SetTrack("Idle", [](Entity& go, float) { ShowAcid(go, 0, false); });
    c->AddState("Attack", t.splashSeconds, false);
    c->SetTrack("Attack", [](Entity& go, float u) {
        // Brightest at half time and live only between 0.2 and 0.7, which is 0.12 to 0.42 s of a
        // 0.6 s splash. Meanwhile the object grows from 0.6 to 1.2 of its size.
        ShowAcid(go, std::sin(u * engine::kPi), u > 0.2f && u < 0.7f);
        go.transform.SetLocalScale({0.6f + 0.6f * u, 0.6f + 0.6f * u, 1});
    });
    c->AddTransition("Idle", "Attack").WhenTrigger("Attack");
    c->AddTransition("Attack", "Idle").ExitTime(1);
    return c;
}

} // namespace content
