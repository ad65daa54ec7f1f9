/*
 * Turns an EnemyMotion into a state machine of computed clips that pose the enemy's first child
 * and call its operations at event frames. Each track holds its own copy of the motion and reads
 * the rest from the entity it is given, so it keeps no state per enemy. The looping and attack
 * tracks watch for the "Die" tag and start the death clip themselves, while the explosion runs on
 * regardless. States added through the AddState helper restore the rest pose on exit. The shield
 * has a separate two-state controller that scales its own root.
 */
#include "content/enemies/EnemyAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/enemies/Enemy.h"

namespace content {

namespace {

using engine::Entity;
using engine::Transform;
using engine::Vec3;

constexpr float kTau = 2 * engine::kPi;
constexpr float kMeleeAttackSeconds = 0.35f;
constexpr float kRangedAttackSeconds = 0.6f;
constexpr float kBoardAttackSeconds = 0.5f;
// These three are shares of the clip, not seconds: a shot charges until 0.3 and recoils until
// 0.45, however long the clip lasts.
constexpr float kShotFrame = 0.3f;
constexpr float kLobFrame = 0.5f;
constexpr float kRecoil = 0.15f;

// Gives null for an entity without children, so tracks check the result before they pose it.
Transform* GiveBody(Entity& go) {
    return go.transform.ChildCount() > 0 ? go.transform.GetChild(0) : nullptr;
}

engine::SpriteRenderer* Sprite(Transform* body) {
    return body ? body->entity().Get<engine::SpriteRenderer>() : nullptr;
}

// Death carries no animator parameter: the living clips notice the "Die" tag and hand over.
bool HandOverToDeath(Entity& go) {
    if (!go.HasTag("Die")) return false;
    // The tag alone decides the result: without an Animator the function still returns true, and
    // AttackTrack stops posing the dying enemy either way.
    if (auto* a = go.Get<engine::Animator>()) a->Play("Die");
    return true;
}

void Pose(Transform* body, Vec3 pos, float angleZ, Vec3 scale) {
    body->SetLocalPosition(pos);
    body->SetLocalRotation(engine::Quat::Euler(0, 0, angleZ));
    body->SetLocalScale(scale);
}

// Clips set only the parts of the pose they need, so leftovers must be cleared between states. A
// board attack left at half time is tilted by -25 degrees, and the walk, which sets only look and
// position, would keep that tilt.
engine::AnimatorHook RestPose(const EnemyMotion& m) {
    return [m](Entity& go) {
        Transform* body = GiveBody(go);
        if (!body) return;
        Pose(body, {}, 0, {m.bodyScale, m.bodyScale, 1});
        if (auto* s = Sprite(body)) s->look = m.idle;
    };
}

// What the looping clips do to the game; the rest of them is only their look.
engine::AnimatorTrack WatchForDeath() {
    return [](Entity& go, float) { HandOverToDeath(go); };
}

engine::AnimatorTrack WalkPicture(const EnemyMotion& m) {
    return [m](Entity& go, float t) {
        // Only stops the drawing; the switch to "Die" is made by WatchForDeath, which runs as the
        // state's main track.
        if (go.HasTag("Die")) return;
        Transform* body = GiveBody(go);
        if (!body) return;
        if (auto* s = Sprite(body)) s->look = t < 0.5f ? m.frame0 : m.frame1;
        // The absolute sine gives two hops per cycle, peaking at t = 0.25 and 0.75, so each walk
        // frame gets one hop.
        const float bob = 0.05f * m.bodyScale * std::fabs(std::sin(t * kTau));
        body->SetLocalPosition({0, bob, 0});
    };
}

engine::AnimatorTrack IdlePicture(const EnemyMotion& m) {
    return [m](Entity& go, float t) {
        if (go.HasTag("Die")) return;
        Transform* body = GiveBody(go);
        if (!body) return;
        if (auto* s = Sprite(body)) s->look = m.idle;
        const float breathe = 1 + 0.04f * std::sin(t * kTau);
        body->SetLocalScale({m.bodyScale, m.bodyScale * breathe, 1});
    };
}

// A shooter's clip lasts its whole attack interval: it charges up to the shot, recoils, then
// bobs at rest until the next one.
void ShotPose(Transform* body, const EnemyMotion& m, float t) {
    const float s = m.bodyScale;
    engine::SpriteRenderer* sprite = Sprite(body);
    // Charging leans back and swells up to the moment AttackRange fires: at t = 0.15, u is 0.5,
    // the body is 0.025 of its scale back and 4% larger.
    if (t < kShotFrame) {
        const float u = t / kShotFrame;
        Pose(body, {-0.05f * s * u, 0, 0}, 0, {s * (1 + 0.08f * u), s * (1 + 0.08f * u), 1});
        if (sprite) sprite->look = m.frame1;
    } else if (t < kShotFrame + kRecoil) {
        // A half sine over the recoil kicks the body back by up to 0.14 of its scale and returns
        // it to the centre by 0.45.
        const float v = (t - kShotFrame) / kRecoil;
        Pose(body, {-0.14f * s * std::sin(v * engine::kPi), 0, 0}, 0, {s, s, 1});
        if (sprite) sprite->look = m.frame1;
    } else {
        // Six hops fit in a whole clip and the sine is zero again at t = 1, so the clip ends on
        // the ground.
        Pose(body, {0, 0.04f * s * std::fabs(std::sin(t * 6 * engine::kPi)), 0}, 0, {s, s, 1});
        if (sprite) sprite->look = m.idle;
    }
}

// Local +x is the way the enemy faces (its root is mirrored), so a lunge is a push along +x.
engine::AnimatorTrack AttackTrack(const EnemyMotion& m) {
    return [m](Entity& go, float t) {
        if (HandOverToDeath(go)) return;
        Transform* body = GiveBody(go);
        if (!body) return;
        // Zero at both ends and 1 at half time, so a lunge, tilt or lean returns to rest by itself
        // before the clip ends.
        const float swing = std::sin(t * engine::kPi);
        if (auto* s = Sprite(body)) s->look = t < 0.7f ? m.frame1 : m.idle;
        switch (m.attack) {
        case EnemyAttack::Board:
            Pose(body, {0.1f * swing, 0, 0}, -25 * swing, {m.bodyScale, m.bodyScale, 1});
            break;
        case EnemyAttack::Shot:
            ShotPose(body, m, t);
            break;
        case EnemyAttack::Lob:
            // The lean back is deepest at 0.5, the same moment the SpawnBullet event fires.
            body->SetLocalPosition({-0.12f * m.bodyScale * swing, 0, 0});
            break;
        // Melee and Blast kinds both use this short hop forward.
        default:
            body->SetLocalPosition({0.22f * m.bodyScale * swing, 0.05f * swing, 0});
            break;
        }
    };
}

// Swells and flickers through the fuse, then the blast: explosion frames and the blast collider.
engine::AnimatorTrack BoomTrack(const EnemyMotion& m) {
    return [m](Entity& go, float t) {
        Transform* body = GiveBody(go);
        auto* enemy = go.Get<game::Enemy>();
        const bool blown = t >= kBoomFuse;
        // Done before the body check, so the collider is updated even on an enemy without a child.
        // It stays at radius 0 through the fuse and has the full blast radius from then on.
        if (enemy)
            if (auto* c = enemy->circleCollider2d.Get()) c->radius = blown ? kBlastRadius : 0.0f;
        if (!body) return;
        engine::SpriteRenderer* s = Sprite(body);
        if (!blown) {
            const float k = m.bodyScale * (1 + 0.2f * t / kBoomFuse + 0.08f * std::sin(t * 60));
            Pose(body, {}, 0, {k, k, 1});
            if (s) s->look = std::fmod(t * 8, 1.0f) < 0.5f ? m.idle : m.frame1;
            return;
        }
        // Rescales what is left after the fuse to 0..1, so the explosion frames spread evenly over
        // it.
        const float u = std::min(1.0f, (t - kBoomFuse) / (1 - kBoomFuse));
        // The clamp matters at the very end: u = 1 gives 4, one past the last of the four frames.
        const int frame = std::min(3, static_cast<int>(u * 4));
        // The picture grows from 0.75 to 1.1 times the blast radius while the collider keeps one
        // size.
        const float k = kBlastRadius * (0.75f + 0.35f * u);
        Pose(body, {}, 0, {k, k, 1});
        if (s && m.blast[frame] != engine::kNoLook) s->look = m.blast[frame];
    };
}

// Serves both "Die" and "ChangeSkin", so a skin change looks like the kind's own death.
engine::AnimatorTrack DeathTrack(const EnemyMotion& m) {
    return [m](Entity& go, float t) {
        Transform* body = GiveBody(go);
        if (!body) return;
        const float s = m.bodyScale;
        switch (m.death) {
        case DeathStyle::Squash:
            Pose(body, {0, -0.3f * s * t, 0}, 0, {s * (1 + 0.6f * t), s * std::max(0.05f, 1 - 0.95f * t), 1});
            break;
        case DeathStyle::Spin:
            Pose(body, {0, -0.2f * t, 0}, 600 * t, {s * (1 - t), s * (1 - t), 1});
            break;
        case DeathStyle::Pop: {
            // Both halves meet at 1.3 when t = 0.3: the body swells to that size, then shrinks to
            // nothing at t = 1.
            const float k = t < 0.3f ? 1 + t : 1.3f * (1 - (t - 0.3f) / 0.7f);
            Pose(body, {}, 0, {s * k, s * k, 1});
            break;
        }
        case DeathStyle::Topple: {
            // The fall is complete at t = 0.625, just after the shrinking begins at 0.6, so the
            // body is almost flat before it gets smaller.
            const float fall = std::min(1.0f, t * 1.6f);
            const float k = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
            Pose(body, {-0.15f * s * fall, -0.25f * s * fall, 0}, 90 * fall, {s * k, s * k, 1});
            break;
        }
        case DeathStyle::Rise:
            Pose(body, {0, 0.9f * t, 0}, 0, {s * (1 - t), s * (1 + 0.4f * t), 1});
            break;
        }
    };
}

void AddParameters(engine::AnimatorController& c) {
    c.AddTrigger("Attack");
    c.AddBool("Walk");
    c.AddBool("Boom");
    c.AddBool("ChangeSkin");
}

// Adding a state here rather than directly on the controller is what gives it the rest pose on
// exit.
void AddState(engine::AnimatorController& c, const char* name, float seconds, bool loop,
              engine::AnimatorTrack track, const EnemyMotion& m) {
    c.AddState(name, seconds, loop);
    c.SetTrack(name, std::move(track));
    c.SetOnExit(name, RestPose(m));
}

bool Ranged(EnemyAttack a) {
    return a == EnemyAttack::Shot || a == EnemyAttack::Lob;
}

// A positive attackSeconds wins; otherwise ranged kinds get 0.6 s, Board 0.5 s, and the others,
// Blast included, 0.35 s.
float AttackSeconds(const EnemyMotion& m) {
    if (m.attackSeconds > 0) return m.attackSeconds;
    if (Ranged(m.attack)) return kRangedAttackSeconds;
    return m.attack == EnemyAttack::Board ? kBoardAttackSeconds : kMeleeAttackSeconds;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> MakeEnemyController(const EnemyMotion& m) {
    auto c = std::make_shared<engine::AnimatorController>("Enemy");
    AddParameters(*c);
    const bool ranged = Ranged(m.attack);
    // Ranged kinds stand and shoot; Enemy_Range switches them between standing and walking. Melee
    // kinds never stop walking (nothing raises "Walk" for them).
    if (ranged) {
        AddState(*c, "Idle", 1.0f, true, WatchForDeath(), m);
        c->SetPictureTrack("Idle", IdlePicture(m));
    }
    AddState(*c, "Walk", m.walkCycle, true, WatchForDeath(), m);
    c->SetPictureTrack("Walk", WalkPicture(m));
    AddState(*c, "Attack", AttackSeconds(m), false, AttackTrack(m), m);
    AddState(*c, "Die", kDeathClipSeconds, false, DeathTrack(m), m);
    // A board attack cut short by death before 0.9 misses its own RestRigi; this one at the start
    // of "Die" still makes that call.
    c->AddEvent("Die", 0, "RestRigi");
    if (m.attack == EnemyAttack::Blast) {
        AddState(*c, "Boom", kBoomSeconds, false, BoomTrack(m), m);
        c->AddEvent("Boom", 1.0f, "DestroyGameobject");
        // Listed before the attack so that a bomber in reach explodes; "Boom" itself has no way out.
        c->AddTransition("Walk", "Boom").WhenBool("Boom", true);
        c->AddTransition("Attack", "Boom").WhenBool("Boom", true);
    }
    if (m.haveSkin) {
        AddState(*c, "ChangeSkin", kDeathClipSeconds, false, DeathTrack(m), m);
        // Fires close to the end, when a Spin body, for instance, is down to 5% of its size.
        c->AddEvent("ChangeSkin", 0.95f, "ChangeSkin");
        c->AddAnyStateTransition("ChangeSkin").WhenBool("ChangeSkin", true);
    }
    // "Idle" is added only for ranged kinds, so both the way out of the attack and the default
    // state must use this name.
    const char* rest = ranged ? "Idle" : "Walk";
    if (ranged) {
        c->AddTransition("Idle", "Walk").WhenBool("Walk", true);
        c->AddTransition("Walk", "Idle").WhenBool("Walk", false);
        c->AddTransition("Idle", "Attack").WhenTrigger("Attack");
        if (m.attack == EnemyAttack::Shot)
            c->AddEvent("Attack", kShotFrame, "AttackRange");
        else
            c->AddEvent("Attack", kLobFrame, "SpawnBullet");
        if (m.addRigibody) {
            c->AddEvent("Idle", 0, "AddRigibody");
            c->AddEvent("Walk", 0, "AddRigibody");
        }
    }
    c->AddTransition("Walk", "Attack").WhenTrigger("Attack");
    // The attack always plays to its end here, which makes the clip length the shortest time
    // between two attacks.
    c->AddTransition("Attack", rest).ExitTime(1);
    if (m.attack == EnemyAttack::Board) {
        c->AddEvent("Attack", 0.1f, "Rigi");
        c->AddEvent("Attack", 0.9f, "RestRigi");
    }
    c->SetDefaultState(rest);
    return c;
}

std::shared_ptr<const engine::AnimatorController> MakeShieldController(float size) {
    auto c = std::make_shared<engine::AnimatorController>("EnemyShield");
    c->AddTrigger("Destroy");
    c->AddState("Idle", 1.2f, true);
    c->SetTrack("Idle", [size](Entity& go, float t) {
        const float k = size * (1 + 0.04f * std::sin(t * kTau));
        go.transform.SetLocalScale({k, k, 1});
    });
    // Starts at the bubble's plain size and grows to 1.8 times that while the alpha falls from 1
    // to 0. No transition leads back to "Idle".
    c->AddState("Break", 0.5f, false);
    c->SetTrack("Break", [size](Entity& go, float t) {
        const float k = size * (1 + 0.8f * t);
        go.transform.SetLocalScale({k, k, 1});
        if (auto* s = go.Get<engine::SpriteRenderer>()) s->color.a = 1 - t;
    });
    c->AddTransition("Idle", "Break").WhenTrigger("Destroy");
    return c;
}

} // namespace content
