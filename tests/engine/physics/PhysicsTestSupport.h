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
#include "engine/physics/Body.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"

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
/// is active, that enter, stay and exit come in order for each other shape within one life, and
/// that an enter or stay names a shape that is still live.
class Probe : public Behaviour<Probe> {
  public:
    std::function<void(Probe&, Entity& other)> onEnter;
    std::function<void(Probe&, Entity& other)> onStay;
    Vec2 lastNormal;
    Vec2 lastRelativeVelocity;
    Body* lastOtherBody = nullptr;
    Shape* lastOwnShape = nullptr;

    void OnActivate() override { m_inside.clear(); }
    /// Whether this life has heard an enter from `other` and no exit yet.
    bool Inside(const Shape* other) const {
        return m_inside.count({true, other}) + m_inside.count({false, other}) > 0;
    }
    void OnSensorBegin(Shape& o) override { Check(true, 0, o), Hit("SensorBegin", o.entity(), onEnter); }
    void OnSensorStay(Shape& o) override { Check(true, 1, o), Hit("SensorStay", o.entity(), onStay); }
    void OnSensorEnd(Shape& o) override { Check(true, 2, o), Hit("SensorEnd", o.entity(), nullptr); }
    void OnContactBegin(Contact& c) override { Solid("ContactBegin", 0, c, onEnter); }
    void OnContactStay(Contact& c) override { Solid("ContactStay", 1, c, onStay); }
    void OnContactEnd(Contact& c) override { Solid("ContactEnd", 2, c, nullptr); }

  private:
    std::set<std::pair<bool, const Shape*>> m_inside;

    void Check(bool trigger, int phase, const Shape& other) {
        const std::string me = entity().name;
        if (!IsLive()) ADD_FAILURE() << me << " called while inactive";
        if (phase != 2 && !other.IsLive())
            ADD_FAILURE() << me << " told about inactive " << other.entity().name;
        auto key = std::make_pair(trigger, &other);
        if (phase == 0 && !m_inside.insert(key).second) ADD_FAILURE() << me << " entered twice";
        if (phase == 1 && !m_inside.count(key)) ADD_FAILURE() << me << " stay without enter";
        if (phase == 2 && !m_inside.erase(key)) ADD_FAILURE() << me << " exit without enter";
    }
    void Solid(const char* what, int phase, Contact& c, const std::function<void(Probe&, Entity&)>& hook) {
        Check(false, phase, *c.shape);
        lastNormal = c.Normal();
        lastRelativeVelocity = c.RelativeVelocity();
        lastOtherBody = c.bodyComponent;
        lastOwnShape = c.ownShape;
        Hit(what, *c.entity, hook);
    }
    void Hit(const char* what, Entity& other, const std::function<void(Probe&, Entity&)>& hook) {
        ContactLog* log = CurrentLog();
        if (log)
            log->entries.push_back(entity().name + ":" + what + ":" + other.name + "@" +
                                   std::to_string(log->step));
        if (hook) hook(*this, other);
    }
};

/// Sets its body's velocity every physics step.
class Driver : public Behaviour<Driver> {
  public:
    Vec2 velocity;
    void PhysicsStep() override {
        if (auto* rb = Get<Body>()) rb->SetVelocity(velocity);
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

    Entity* Object(const std::string& name, Vec2 pos, Entity* parent = nullptr) {
        Entity* go = world.CreateObject(name, parent);
        go->transform.SetPosition(pos);
        return go;
    }
    Body* GiveBody(Entity* go, BodyType type = BodyType::Dynamic) {
        auto* rb = go->Add<Body>();
        rb->bodyType = type;
        rb->gravityScale = 0;
        rb->freezeRotation = true;
        return rb;
    }
    CircleShape* Circle(Entity* go, float radius, bool trigger = false) {
        auto* c = go->Add<CircleShape>();
        c->radius = radius;
        c->isSensor = trigger;
        return c;
    }
    BoxShape* Box(Entity* go, Vec2 size, bool trigger = false) {
        auto* c = go->Add<BoxShape>();
        c->size = size;
        c->isSensor = trigger;
        return c;
    }
    Probe* Probed(Entity* go) { return go->Add<Probe>(); }
    bool Overlaps(Vec2 point, float radius, Shape* c) {
        std::vector<Shape*> hits;
        physics.OverlapCircle(point, radius, hits);
        return std::find(hits.begin(), hits.end(), c) != hits.end();
    }

    PhysicsWorld physics; // declared first: the world (and its shapes) goes first
    World world;
    ContactLog log;
};

} // namespace physics_test
