// Callbacks may change the world while contacts are being dispatched. Run under asan as well.
#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

// GCC 12 at -O3 warns falsely about "literal" + std::to_string(...).
std::string Named(const char* prefix, int i) {
    std::string s = prefix;
    s += std::to_string(i);
    return s;
}

// Area is a sensor with neither body nor probe; Visitor is a gravity-free dynamic body with a
// solid circle and a probe. Visitors therefore trade sensor callbacks with the area but contact
// callbacks with each other, and both kinds of begin run the same onEnter.
class Dispatch : public PhysicsFixture {
  protected:
    Entity* Area(const std::string& name, float radius) {
        Entity* go = Object(name, {0, 0});
        Circle(go, radius, true);
        return go;
    }
    Entity* Visitor(const std::string& name, Vec2 pos) {
        Entity* go = Object(name, pos);
        GiveBody(go);
        Circle(go, 0.2f);
        Probed(go);
        return go;
    }
    // Every enter a receiver heard about another object is matched by one exit.
    void ExpectBalanced(const std::string& receiver, const std::string& other) {
        // Zero enters and zero exits also balance, so this alone does not prove that the two ever
        // met.
        EXPECT_EQ(log.Count(receiver + ":SensorBegin:" + other), log.Count(receiver + ":SensorEnd:" + other))
            << receiver << " about " << other;
    }
};

} // namespace

TEST_F(Dispatch, DeactivatingTheOtherInsideEnterEndsItsContactsAtOnce) {
    Entity* magnet = Area("Magnet", 2);
    // The probe writes its log entry before it runs the hook, so the begin is already logged when
    // Activate(false) sends the end from inside it.
    Probed(magnet)->onEnter = [](Probe&, Entity& other) { other.Activate(false); };
    std::vector<Entity*> gems;
    for (int i = 0; i < 20; ++i)
        gems.push_back(Visitor(Named("Gem", i), {0.1f * i - 1, 0.05f * i}));
    Step();
    for (Entity* g : gems) {
        EXPECT_EQ(log.Count("Magnet:SensorBegin:" + g->name), 1);
        EXPECT_EQ(log.Count("Magnet:SensorEnd:" + g->name), 1) << "exit heard inside the enter";
        EXPECT_FALSE(g->IsActiveInTree());
        EXPECT_EQ(log.Count(g->name + ":SensorEnd:Magnet"), 0) << "an inactive object hears nothing";
    }
    size_t before = log.entries.size();
    Step(3);
    EXPECT_EQ(log.entries.size(), before);
}

TEST_F(Dispatch, DeactivatingItselfInsideEnterIsSafe) {
    Entity* area = Area("Area", 2);
    Probed(area);
    std::vector<Entity*> visitors;
    for (int i = 0; i < 10; ++i) {
        Entity* v = Visitor(Named("V", i), {0.2f * i - 1, 0});
        // Neighbours stand 0.2 apart with radii of 0.2, so they touch each other too. Such a
        // contact may switch a visitor off before it hears the area, which is why the test asks
        // for at most one enter, not exactly one.
        v->Get<Probe>()->onEnter = [](Probe& self, Entity&) { self.entity().Activate(false); };
        visitors.push_back(v);
    }
    Step(3);
    for (Entity* v : visitors) {
        ExpectBalanced("Area", v->name);
        EXPECT_LE(log.Count(v->name + ":SensorBegin:Area"), 1);
        EXPECT_EQ(log.Count(v->name + ":SensorStay:Area"), 0);
    }
}

TEST_F(Dispatch, EventsOfObjectsDeactivatedMeanwhileAreDropped) {
    Entity* area = Area("Area", 2);
    std::vector<Entity*> visitors;
    for (int i = 0; i < 8; ++i)
        visitors.push_back(Visitor(Named("V", i), {0.3f * i - 1, 0}));
    // The area's first enter switches off all eight visitors, the one just met included. The other
    // seven pairs then show no enter and no exit on the area's side, which ExpectBalanced accepts.
    Probed(area)->onEnter = [&](Probe&, Entity&) {
        for (Entity* v : visitors)
            v->Activate(false);
    };
    Step(2);
    int areaEnters = 0, visitorEnters = 0;
    for (Entity* v : visitors) {
        areaEnters += log.Count("Area:SensorBegin:" + v->name);
        visitorEnters += log.Count(v->name + ":SensorBegin:Area");
        ExpectBalanced("Area", v->name);
    }
    EXPECT_EQ(areaEnters, 1) << "the first enter deactivated everyone; the buffered ones are dropped";
    EXPECT_LE(visitorEnters, 1);
}

TEST_F(Dispatch, DestroyingInsideACallbackEndsAtFrameEndAndNothingCallsTheDead) {
    Entity* area = Area("Area", 2);
    Probed(area)->onEnter = [this](Probe&, Entity& other) { world.Destroy(&other); };
    // These turn false once their object is gone, where a raw pointer would dangle. For the same
    // reason the loop below rebuilds the names instead of reading them from the entities.
    std::vector<Ref<Entity>> refs;
    for (int i = 0; i < 10; ++i)
        refs.emplace_back(Visitor(Named("V", i), {0.2f * i - 1, 0}));
    Step();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(refs[i]) << "destroyed at the end of the frame";
        ExpectBalanced("Area", Named("V", i));
    }
    size_t before = log.entries.size();
    Step(3);
    EXPECT_EQ(log.entries.size(), before);
}

TEST_F(Dispatch, SpawningInsideACallbackJoinsAtTheNextStep) {
    Entity* area = Area("Area", 3);
    int spawned = 0;
    Probed(area)->onEnter = [&](Probe&, Entity& other) {
        // Without this check each of the hundred newcomers would spawn a hundred more when it
        // enters in the second step.
        if (other.name != "First") return;
        for (int i = 0; i < 100; ++i)
            Visitor(Named("S", spawned++), {0.02f * i - 1, 0.5f});
    };
    Visitor("First", {0, 0});
    Step();
    EXPECT_EQ(spawned, 100);
    EXPECT_EQ(log.Count("Area:SensorBegin:S0"), 0) << "not inside the dispatch that made it";
    Step();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(log.Count(Named("Area:SensorBegin:S", i)), 1);
}

TEST_F(Dispatch, PooledPickupsCycleThroughAMagnet) {
    Entity* gemTemplate = world.CreateTemplate("Gem");
    GiveBody(gemTemplate);
    Circle(gemTemplate, 0.2f, true);
    Entity* hero = Object("Hero", {0, 0});
    GiveBody(hero);
    Circle(hero, 1.5f, true);
    int collected = 0;
    // The hook returns the gem to the pool while its enter is still being dispatched. That must
    // end the contact, so each enter gets its exit and the second step of a round brings no stay.
    Probed(hero)->onEnter = [&](Probe&, Entity& other) {
        ++collected;
        world.pool().Return(&other);
    };
    // Five rounds of twenty make the 100 pickups. Each round hands back its twenty before the next
    // one takes twenty, so 20 copies are enough.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 20; ++i)
            world.pool().Take(gemTemplate, Vec3{0.05f * i - 0.5f, 0.3f, 0});
        Step(2);
    }
    EXPECT_EQ(collected, 100);
    EXPECT_EQ(log.Count("Hero:SensorBegin:Gem (copy)"), 100);
    EXPECT_EQ(log.Count("Hero:SensorEnd:Gem (copy)"), 100);
    EXPECT_EQ(log.Count("Hero:SensorStay:Gem (copy)"), 0);
    EXPECT_LE(world.pool().CreatedCount(), 20u) << "copies are reused";
}

// Visitors swarm an area while stay callbacks switch each other off and on in every way there is;
// the probes check on every call that nothing arrives out of order or for the inactive.
TEST_F(Dispatch, ChurnInsideStaysKeepsEveryCallInOrder) {
    Entity* area = Area("Area", 2);
    Probed(area);
    std::vector<Entity*> visitors;
    for (int i = 0; i < 30; ++i) {
        Entity* v = Visitor(Named("V", i), {0.25f * (i % 10) - 1.2f, 0.4f * (i / 10) - 0.4f});
        v->Add<Driver>()->velocity = {i % 2 ? 1.5f : -1.5f, i % 3 ? 1.0f : -1.0f};
        if (i % 4 == 0) v->Get<CircleShape>()->isSensor = true;
        Probed(v); // a second listener, called after the first one has acted
        visitors.push_back(v);
    }
    // A fixed seed keeps the sequence of rolls the same in every run. The upper half is used
    // because the low bits of such a generator repeat quickly. The first roll(4) turns dice into
    // 3554416254, whose upper half is 54236, and 54236 % 4 is 0, so the first stay acts.
    uint32_t dice = 12345;
    auto roll = [&](uint32_t n) {
        dice = dice * 1103515245u + 12345u;
        return (dice >> 16) % n;
    };
    bool churn = true;
    for (Entity* v : visitors)
        v->Get<Probe>()->onStay = [&](Probe& self, Entity& other) {
            if (!churn || roll(4) != 0) return;
            // Someone anywhere, the partner of this call, itself, or another neighbour of its.
            Entity* victim = visitors[roll(30)];
            // 0 keeps the random visitor chosen above. Both the partner and the result of the
            // query can be the area, which is turned away below.
            uint32_t who = roll(4);
            if (who == 1) victim = &other;
            if (who == 2) victim = &self.entity();
            if (who == 3) {
                std::vector<Shape*> near;
                physics.OverlapCircle(self.transform().Position().xy(), 0.6f, near);
                if (!near.empty()) victim = &near[roll(uint32_t(near.size()))]->entity();
            }
            // The area has to stay active and unchanged: the visitors gather in it, and the
            // closing checks start from it.
            if (victim == area) return;
            switch (roll(6)) {
            case 0:
                victim->Activate(!victim->IsSelfActive());
                break;
            case 1: {
                auto* c = victim->Get<CircleShape>();
                c->SetEnabled(!c->Enabled());
                break;
            }
            case 2:
                victim->Get<CircleShape>()->isSensor ^= true;
                break;
            case 3:
                if (auto* rb = victim->Get<Body>())
                    rb->RemoveBody();
                else
                    GiveBody(victim);
                break;
            case 4:
                victim->transform.SetPosition({0.5f * float(roll(5)) - 1, 0.5f * float(roll(5)) - 1});
                break;
            default:
                victim->Get<CircleShape>()->radius = 0.1f + 0.1f * float(roll(4));
                break;
            }
        };
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        // At a speed of about 1.8 a visitor could cover 7.2 units in these 4 seconds and leave the
        // area. Only stays trigger changes, so without the pull the churn would die out. One at
        // (3, 0) goes back to (1.5, 0).
        for (Entity* v : visitors) { // drift back toward the area
            Vec2 p = v->transform.Position().xy();
            if (p.Length() > 2.5f) v->transform.SetPosition(p * 0.5f);
        }
    }
    EXPECT_GT(log.entries.size(), 1000u) << "the swarm kept touching";
    // Must come before the repairs and the steps that follow, or a stay could undo them again.
    churn = false;
    for (Entity* v : visitors) {
        v->Activate(true);
        v->Get<CircleShape>()->SetEnabled(true);
        v->transform.SetPosition(v->transform.Position() * 0.2f);
        Body* rb = v->Get<Body>();
        if (!rb || !rb->Enabled()) GiveBody(v); // static leftovers never meet the static area
    }
    Step(2);
    const Shape* areaShape = area->Get<CircleShape>();
    int inside = 0;
    for (Entity* v : visitors)
        inside += v->IsActiveInTree() && v->Get<Probe>()->Inside(areaShape);
    // The exits must arrive during this call, as no step runs between it and the checks. The two
    // steps at the end let the probes report an exit or stay that comes too late.
    area->Activate(false);
    for (Entity* v : visitors)
        EXPECT_FALSE(v->Get<Probe>()->Inside(areaShape)) << v->name;
    EXPECT_EQ(inside, 30) << "everyone was inside when the area went away";
    Step(2);
}

TEST_F(Dispatch, AnAreaDestroyingItselfInsideEnterHearsNoMore) {
    Entity* area = Area("Area", 2);
    // Destroy takes the object away only at the end of the frame, so the dispatch itself has to
    // hold back the enters still waiting for it.
    Probed(area)->onEnter = [](Probe& self, Entity&) { self.world().Destroy(&self.entity()); };
    for (int i = 0; i < 6; ++i)
        Visitor(Named("V", i), {0.3f * i - 1, 0});
    Step();
    int heard = 0;
    for (const std::string& e : log.Of("Area"))
        heard += e.find(":SensorBegin:") != std::string::npos;
    EXPECT_EQ(heard, 1) << "a bullet spent on its first hit must not hit again in the same step";
}

// Stays go only to objects with a stay listener: one added at run time, or carried by a copy, hears
// them from its first step on.
TEST_F(Dispatch, StayListenersAddedAtRunTimeOrCopiedHearTheirStays) {
    // Counts stays without a probe, so nothing but this type makes the area a stay listener.
    struct Stays : Behaviour<Stays> {
        int heard = 0;
        void OnSensorStay(Shape&) override { ++heard; }
    };
    Entity* area = Area("Area", 2);
    Visitor("Gem", {0.5f, 0});
    Step(2);
    // The pair met in the two steps before, so this listener gets no enter, just one stay in each
    // of the next three steps.
    auto* late = area->Add<Stays>();
    Step(3);
    EXPECT_EQ(late->heard, 3);
    Entity* copy = world.Clone(area);
    copy->Get<Stays>()->heard = 0; // the copy carries the count over
    Step(3);
    EXPECT_EQ(copy->Get<Stays>()->heard, 2) << "an enter, then two stays";
}
