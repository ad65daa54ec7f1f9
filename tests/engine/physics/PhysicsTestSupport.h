#pragma once
// A headless world with a physics world, one frame = one 0.02 s step, and a probe component that
// writes every contact callback into a shared log as "<object>:<Kind><Phase>:<other object>@<step>".
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

constexpr float kStep = 0.02f;

struct ContactLog {
    std::vector<std::string> entries;
    uint64_t step = 0;
    // Every entry about `object` (as receiver), without the step suffix.
    std::vector<std::string> Of(const std::string& object) const {
        std::vector<std::string> out;
        for (const std::string& e : entries)
            if (e.compare(0, object.size() + 1, object + ":") == 0) out.push_back(e.substr(0, e.find('@')));
        return out;
    }
    int Count(const std::string& entryWithoutStep) const {
        int n = 0;
        for (const std::string& e : entries)
            if (e.substr(0, e.find('@')) == entryWithoutStep) ++n;
        return n;
    }
};

inline ContactLog*& CurrentLog() {
    static ContactLog* log = nullptr;
    return log;
}

/// Logs its callbacks; `onEnter` lets a test act from inside dispatch. Checks on every call that it
/// is active, that enter, stay and exit come in order for each other collider within one life, and
/// that an enter or stay names a collider that is still live.
class Probe : public Behaviour<Probe> {
public:
    std::function<void(Probe&, GameObject& other)> onEnter;
    std::function<void(Probe&, GameObject& other)> onStay;
    Vec2 lastNormal;
    Vec2 lastRelativeVelocity;
    Rigidbody2D* lastOtherBody = nullptr;
    Collider2D* lastOwnCollider = nullptr;

    void OnEnable() override { m_inside.clear(); }
    /// Whether this life has heard an enter from `other` and no exit yet.
    bool Inside(const Collider2D* other) const {
        return m_inside.count({true, other}) + m_inside.count({false, other}) > 0;
    }
    void OnTriggerEnter2D(Collider2D& o) override { Check(true, 0, o), Hit("TriggerEnter", o.gameObject(), onEnter); }
    void OnTriggerStay2D(Collider2D& o) override { Check(true, 1, o), Hit("TriggerStay", o.gameObject(), onStay); }
    void OnTriggerExit2D(Collider2D& o) override { Check(true, 2, o), Hit("TriggerExit", o.gameObject(), nullptr); }
    void OnCollisionEnter2D(Collision2D& c) override { Solid("CollisionEnter", 0, c, onEnter); }
    void OnCollisionStay2D(Collision2D& c) override { Solid("CollisionStay", 1, c, onStay); }
    void OnCollisionExit2D(Collision2D& c) override { Solid("CollisionExit", 2, c, nullptr); }

private:
    std::set<std::pair<bool, const Collider2D*>> m_inside;

    void Check(bool trigger, int phase, const Collider2D& other) {
        const std::string me = gameObject().name;
        if (!IsActiveAndEnabled()) ADD_FAILURE() << me << " called while inactive";
        if (phase != 2 && !other.IsActiveAndEnabled())
            ADD_FAILURE() << me << " told about inactive " << other.gameObject().name;
        auto key = std::make_pair(trigger, &other);
        if (phase == 0 && !m_inside.insert(key).second) ADD_FAILURE() << me << " entered twice";
        if (phase == 1 && !m_inside.count(key)) ADD_FAILURE() << me << " stay without enter";
        if (phase == 2 && !m_inside.erase(key)) ADD_FAILURE() << me << " exit without enter";
    }
    void Solid(const char* what, int phase, Collision2D& c, const std::function<void(Probe&, GameObject&)>& hook) {
        Check(false, phase, *c.collider);
        lastNormal = c.Normal();
        lastRelativeVelocity = c.RelativeVelocity();
        lastOtherBody = c.rigidbody;
        lastOwnCollider = c.ownCollider;
        Hit(what, *c.gameObject, hook);
    }
    void Hit(const char* what, GameObject& other, const std::function<void(Probe&, GameObject&)>& hook) {
        ContactLog* log = CurrentLog();
        if (log)
            log->entries.push_back(gameObject().name + ":" + what + ":" + other.name + "@" +
                                   std::to_string(log->step));
        if (hook) hook(*this, other);
    }
};

/// Sets its body's velocity every physics step.
class Driver : public Behaviour<Driver> {
public:
    Vec2 velocity;
    void FixedUpdate() override {
        if (auto* rb = GetComponent<Rigidbody2D>()) rb->SetVelocity(velocity);
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        world.AddSystem(&physics);
        world.SetService(&physics);
        CurrentLog() = &log;
    }
    ~PhysicsFixture() override { CurrentLog() = nullptr; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            log.step = physics.StepCount() + 1;
            world.Tick(kStep);
        }
    }

    GameObject* Object(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
        GameObject* go = world.CreateObject(name, parent);
        go->transform.SetPosition(pos);
        return go;
    }
    Rigidbody2D* Body(GameObject* go, BodyType2D type = BodyType2D::Dynamic) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->bodyType = type;
        rb->gravityScale = 0;
        rb->freezeRotation = true;
        return rb;
    }
    CircleCollider2D* Circle(GameObject* go, float radius, bool trigger = false) {
        auto* c = go->AddComponent<CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    BoxCollider2D* Box(GameObject* go, Vec2 size, bool trigger = false) {
        auto* c = go->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    Probe* Probed(GameObject* go) { return go->AddComponent<Probe>(); }
    bool Overlaps(Vec2 point, float radius, Collider2D* c) {
        std::vector<Collider2D*> hits;
        physics.OverlapCircle(point, radius, hits);
        return std::find(hits.begin(), hits.end(), c) != hits.end();
    }

    PhysicsWorld physics; // declared first: the world (and its colliders) goes first
    World world;
    ContactLog log;
};

} // namespace physics_test
