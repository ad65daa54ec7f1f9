/*
 * Extends a boss's ready-made animator controller with skill clips. Each builder copies the base,
 * adds a clip that moves and scales the body child through a swell curve, hangs named events on it
 * at tuned times, and wires a trigger that starts it and an exit that returns to rest. The boss's
 * own logic is reached only through those event names.
 */
#include "content/minibosses/MiniBossAnimations.h"

#include <algorithm>
#include <cmath>

#include "content/minibosses/MiniBossTuning.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;

// The body is taken to be the first child, so another child placed before it would be animated
// instead. An object without children gives null, and the clips then move nothing.
Transform* Body(GameObject& go) { return go.transform.ChildCount() > 0 ? go.transform.GetChild(0) : nullptr; }

// A skill clip that hands over to the death clip and leaves the body at rest.
void AddSkillClip(engine::AnimatorController& c, const char* name, float seconds, float k,
                  float (*swell)(float t), float tremble) {
    c.AddState(name, seconds, false);
    c.SetTrack(name, [k, swell, tremble](GameObject& go, float t) {
        // Checked on every call of the track, so a boss tagged as dead in mid-skill switches to
        // its death clip at once and the body is not posed again here.
        if (go.CompareTag("Die")) {
            if (auto* a = go.GetComponent<engine::Animator>()) a->Play("Die");
            return;
        }
        Transform* body = Body(go);
        if (!body) return;
        const float s = swell(t);
        // As t runs from 0 to 1 the sine makes about 19 full swings (120 / 2π), which reads as a
        // tremble. The offset grows with the body scale.
        body->SetLocalPosition({tremble * k * std::sin(t * 120), 0, 0});
        // Width swells more than height: with k = 2 and a full swell of 1 the body is 2.5 wide and
        // 2.3 high.
        body->SetLocalScale({k * (1 + 0.25f * s), k * (1 + 0.15f * s), 1});
    });
    // Runs however the clip is left, so a skill cut short does not leave the body shifted or
    // swollen.
    c.SetOnExit(name, [k](GameObject& go) {
        if (Transform* body = Body(go)) {
            body->SetLocalPosition({});
            body->SetLocalScale({k, k, 1});
        }
    });
}

// Grows while it breathes in, stays wide while the mouth is open, shrinks at the bite.
float RoarSwell(float t) { return t < 0.2f ? t / 0.2f : t < 0.8f ? 1.0f : std::max(0.0f, 1 - (t - 0.8f) / 0.2f); }

// Leans back for the throw and snaps forward.
float ThrowSwell(float t) { return t < 0.5f ? t / 0.5f : std::max(0.0f, 1 - (t - 0.5f) * 4); }
// Out of a point to full size.
float ArriveSwell(float t) { return t - 1; }

// A base without an "Idle" state rests in "Walk" instead.
const char* RestState(const engine::AnimatorController& c) { return c.StateIndex("Idle") >= 0 ? "Idle" : "Walk"; }

void TriggeredClip(engine::AnimatorController& c, const char* name, const char* rest) {
    c.AddTrigger(name);
    c.AddTransition(rest, name).WhenTrigger(name);
    // Lets the skill break into an attack as well as the rest state; a base with no "Attack" skips
    // this.
    if (c.StateIndex("Attack") >= 0) c.AddTransition("Attack", name).WhenTrigger(name);
    c.AddTransition(name, rest).ExitTime(1);
}

} // namespace

std::shared_ptr<const engine::AnimatorController> MakeGlutmonController(const engine::AnimatorController& base,
                                                                        const GlutmonTuning& t, float bodyScale) {
    // Works on a copy, so the shared base stays as it was for its other users.
    auto c = std::make_shared<engine::AnimatorController>(base);
    AddSkillClip(*c, "Roar", t.roarSeconds, bodyScale, RoarSwell, 0.04f);
    c->AddEvent("Roar", t.openAt, "MouthOpened");
    c->AddEvent("Roar", t.biteAt, "Yummy");
    c->AddEvent("Roar", t.closeAt, "MouthClosed");
    TriggeredClip(*c, "Roar", RestState(*c));
    return c;
}

std::shared_ptr<const engine::AnimatorController> MakePumpkingController(const engine::AnimatorController& base,
                                                                         const PumpkingTuning& t, float bodyScale) {
    auto c = std::make_shared<engine::AnimatorController>(base);
    const char* rest = RestState(*c);
    c->AddBool("Nightmare");
    AddSkillClip(*c, "Skill1", t.throwSeconds, bodyScale, ThrowSwell, 0.02f);
    c->AddEvent("Skill1", t.throwAt, "Pumking_Teleport");
    TriggeredClip(*c, "Skill1", rest);
    // No trigger or transition added here leads into this state, only the way out to rest.
    AddSkillClip(*c, "Pumking_Teleport", t.teleportSeconds, bodyScale, ArriveSwell, 0);
    c->AddTransition("Pumking_Teleport", rest).ExitTime(1);
    return c;
}

} // namespace content
