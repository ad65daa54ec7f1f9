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

// Builds the common scene: a static trigger at the origin and solid visitors with bodies. Visitors
// log from the start, while an area hears nothing until a test gives it a probe.
class Dispatch : public PhysicsFixture {
protected:
    GameObject* Area(const std::string& name, float radius) {
        GameObject* go = Object(name, {0, 0});
        Circle(go, radius, true);
        return go;
    }
    GameObject* Visitor(const std::string& name, Vec2 pos) {
        GameObject* go = Object(name, pos);
        Body(go);
        Circle(go, 0.2f);
        Probed(go);
        return go;
    }
    // Every enter a receiver heard about another object is matched by one exit.
    void ExpectBalanced(const std::string& receiver, const std::string& other) {
        // Compares counts only, so no enter and no exit also passes. Tests that need an enter must
        // check for it separately.
        EXPECT_EQ(log.Count(receiver + ":TriggerEnter:" + other), log.Count(receiver + ":TriggerExit:" + other))
            << receiver << " about " << other;
    }
};

} // namespace

TEST_F(Dispatch, DeactivatingTheOtherInsideEnterEndsItsContactsAtOnce) {
    GameObject* magnet = Area("Magnet", 2);
    // Runs in the middle of dispatch, while events of the other gems from the same step are still
    // waiting.
    Probed(magnet)->onEnter = [](Probe&, GameObject& other) { other.SetActive(false); };
    std::vector<GameObject*> gems;
    // The gems lie along a line from (-1, 0) to (0.9, 0.95), all within the radius of 2, so all 20
    // enter in the same step.
    for (int i = 0; i < 20; ++i) gems.push_back(Visitor(Named("Gem", i), {0.1f * i - 1, 0.05f * i}));
    Step();
    for (GameObject* g : gems) {
        EXPECT_EQ(log.Count("Magnet:TriggerEnter:" + g->name), 1);
        EXPECT_EQ(log.Count("Magnet:TriggerExit:" + g->name), 1) << "exit heard inside the enter";
        EXPECT_FALSE(g->ActiveInHierarchy());
        // The gem is already inactive when its contact ends, so the exit goes to the magnet alone.
        EXPECT_EQ(log.Count(g->name + ":TriggerExit:Magnet"), 0) << "an inactive object hears nothing";
    }
    size_t before = log.entries.size();
    Step(3);
    EXPECT_EQ(log.entries.size(), before);
}

TEST_F(Dispatch, DeactivatingItselfInsideEnterIsSafe) {
    GameObject* area = Area("Area", 2);
    Probed(area);
    std::vector<GameObject*> visitors;
    for (int i = 0; i < 10; ++i) {
        GameObject* v = Visitor(Named("V", i), {0.2f * i - 1, 0});
        // Here the receiver of the call switches itself off, so the dispatcher returns into an
        // object that has just become inactive.
        v->GetComponent<Probe>()->onEnter = [](Probe& self, GameObject&) { self.gameObject().SetActive(false); };
        visitors.push_back(v);
    }
    Step(3);
    for (GameObject* v : visitors) {
        ExpectBalanced("Area", v->name);
        // Only an upper bound: the visitor may be switched off before its own enter about the area
        // is due.
        EXPECT_LE(log.Count(v->name + ":TriggerEnter:Area"), 1);
        // The first enter ends the contact, so no later step may find it still touching.
        EXPECT_EQ(log.Count(v->name + ":TriggerStay:Area"), 0);
    }
}

TEST_F(Dispatch, EventsOfObjectsDeactivatedMeanwhileAreDropped) {
    GameObject* area = Area("Area", 2);
    std::vector<GameObject*> visitors;
    for (int i = 0; i < 8; ++i) visitors.push_back(Visitor(Named("V", i), {0.3f * i - 1, 0}));
    Probed(area)->onEnter = [&](Probe&, GameObject&) {
        // Deactivates all eight on each call, including those whose enter has not been delivered
        // yet.
        for (GameObject* v : visitors) v->SetActive(false);
    };
    Step(2);
    int areaEnters = 0, visitorEnters = 0;
    for (GameObject* v : visitors) {
        areaEnters += log.Count("Area:TriggerEnter:" + v->name);
        visitorEnters += log.Count(v->name + ":TriggerEnter:Area");
        // A dropped enter must take its exit with it: seven of the visitors have neither in the
        // area's log.
        ExpectBalanced("Area", v->name);
    }
    EXPECT_EQ(areaEnters, 1) << "the first enter deactivated everyone; the buffered ones are dropped";
    // The order within the first pair decides: the visitor hears its enter if it is called before
    // the area, and nothing if the area comes first.
    EXPECT_LE(visitorEnters, 1);
}

TEST_F(Dispatch, DestroyingInsideACallbackEndsAtFrameEndAndNothingCallsTheDead) {
    GameObject* area = Area("Area", 2);
    Probed(area)->onEnter = [this](Probe&, GameObject& other) { world.Destroy(&other); };
    // A Ref turns empty when its object is destroyed, whereas a plain pointer would be left
    // dangling and could not be tested.
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 10; ++i) refs.emplace_back(Visitor(Named("V", i), {0.2f * i - 1, 0}));
    Step();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(refs[i]) << "destroyed at the end of the frame";
        // The name is built again from the index, because the object that carried it is gone.
        ExpectBalanced("Area", Named("V", i));
    }
    size_t before = log.entries.size();
    Step(3);
    EXPECT_EQ(log.entries.size(), before);
}

TEST_F(Dispatch, SpawningInsideACallbackJoinsAtTheNextStep) {
    GameObject* area = Area("Area", 3);
    int spawned = 0;
    Probed(area)->onEnter = [&](Probe&, GameObject& other) {
        // The new visitors enter the area as well; without this check each of them would spawn
        // another hundred.
        if (other.name != "First") return;
        for (int i = 0; i < 100; ++i) Visitor(Named("S", spawned++), {0.02f * i - 1, 0.5f});
    };
    Visitor("First", {0, 0});
    Step();
    // The spawning was done inside the step, while a hundred new bodies and colliders were waiting
    // to join.
    EXPECT_EQ(spawned, 100);
    EXPECT_EQ(log.Count("Area:TriggerEnter:S0"), 0) << "not inside the dispatch that made it";
    // All of them lie between x = -1 and 0.98 at y = 0.5, within the radius of 3, so one step is
    // enough for every enter.
    Step();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(log.Count(Named("Area:TriggerEnter:S", i)), 1);
}

TEST_F(Dispatch, PooledPickupsCycleThroughAMagnet) {
    GameObject* gemTemplate = world.CreateTemplate("Gem");
    Body(gemTemplate);
    Circle(gemTemplate, 0.2f, true);
    GameObject* hero = Object("Hero", {0, 0});
    Body(hero);
    Circle(hero, 1.5f, true);
    int collected = 0;
    Probed(hero)->onEnter = [&](Probe&, GameObject& other) {
        ++collected;
        // Goes back to the pool inside its own enter, which must end the contact there and give
        // the hero its exit.
        world.pool().Return(&other);
    };
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 20; ++i) world.pool().Take(gemTemplate, Vec3{0.05f * i - 0.5f, 0.3f, 0});
        // The first step collects all 20, the second would show a stay for any contact left over.
        // All copies are back before the next round takes them.
        Step(2);
    }
    EXPECT_EQ(collected, 100);
    EXPECT_EQ(log.Count("Hero:TriggerEnter:Gem(Clone)"), 100);
    EXPECT_EQ(log.Count("Hero:TriggerExit:Gem(Clone)"), 100);
    EXPECT_EQ(log.Count("Hero:TriggerStay:Gem(Clone)"), 0);
    // Each round can refill from the previous one, so 100 pickups need no more than 20 objects.
    EXPECT_LE(world.pool().CreatedCount(), 20u) << "copies are reused";
}

// Visitors swarm an area while stay callbacks switch each other off and on in every way there is;
// the probes check on every call that nothing arrives out of order or for the inactive.
TEST_F(Dispatch, ChurnInsideStaysKeepsEveryCallInOrder) {
    GameObject* area = Area("Area", 2);
    Probed(area);
    std::vector<GameObject*> visitors;
    for (int i = 0; i < 30; ++i) {
        // Three rows of ten: x from -1.2 to 1.05 and y from -0.4 to 0.4, all inside the area and
        // close enough to touch each other.
        GameObject* v = Visitor(Named("V", i), {0.25f * (i % 10) - 1.2f, 0.4f * (i / 10) - 0.4f});
        v->AddComponent<Driver>()->velocity = {i % 2 ? 1.5f : -1.5f, i % 3 ? 1.0f : -1.0f};
        // Eight of the thirty start as triggers, so trigger and collision contacts are mixed from
        // the beginning.
        if (i % 4 == 0) v->GetComponent<CircleCollider2D>()->isTrigger = true;
        Probed(v); // a second listener, called after the first one has acted
        visitors.push_back(v);
    }
    // A fixed seed repeats the same rolls on every run, as long as the callbacks come in the same
    // order, so a failure can be replayed.
    uint32_t dice = 12345;
    auto roll = [&](uint32_t n) {
        // Unsigned overflow wraps by definition. The upper bits are used because the low bits of
        // such a generator repeat after a short cycle.
        dice = dice * 1103515245u + 12345u;
        return (dice >> 16) % n;
    };
    bool churn = true;
    for (GameObject* v : visitors)
        v->GetComponent<Probe>()->onStay = [&](Probe& self, GameObject& other) {
            // Acts on about one stay in four. With churn off, the generator is not advanced
            // either.
            if (!churn || roll(4) != 0) return;
            // Someone anywhere, the partner of this call, itself, or another neighbour of its.
            GameObject* victim = visitors[roll(30)];
            uint32_t who = roll(4);
            if (who == 1) victim = &other;
            if (who == 2) victim = &self.gameObject();
            if (who == 3) {
                std::vector<Collider2D*> near;
                physics.OverlapCircle(self.transform().Position().xy(), 0.6f, near);
                if (!near.empty()) victim = &near[roll(uint32_t(near.size()))]->gameObject();
            }
            // The area must stay as it is, since the checks at the end rely on it being active and
            // unchanged.
            if (victim == area) return;
            switch (roll(6)) {
            case 0: victim->SetActive(!victim->ActiveSelf()); break;
            case 1: {
                auto* c = victim->GetComponent<CircleCollider2D>();
                c->SetEnabled(!c->Enabled());
                break;
            }
            case 2: victim->GetComponent<CircleCollider2D>()->isTrigger ^= true; break;
            // Takes the body away or gives one back, so the visitor changes between moving and
            // static in the middle of a contact.
            case 3:
                if (auto* rb = victim->GetComponent<Rigidbody2D>()) rb->RemoveBody();
                else Body(victim);
                break;
            // Jumps to one of 25 grid points from -1 to 1 in steps of 0.5, all inside the area.
            case 4: victim->transform.SetPosition({0.5f * float(roll(5)) - 1, 0.5f * float(roll(5)) - 1}); break;
            default: victim->GetComponent<CircleCollider2D>()->radius = 0.1f + 0.1f * float(roll(4)); break;
            }
        };
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        for (GameObject* v : visitors) { // drift back toward the area
            // Visitors more than 2.5 from the centre are brought halfway back, for example from
            // 2.6 to 1.3, or the swarm would thin out and stop touching.
            Vec2 p = v->transform.Position().xy();
            if (p.Length() > 2.5f) v->transform.SetPosition(p * 0.5f);
        }
    }
    EXPECT_GT(log.entries.size(), 1000u) << "the swarm kept touching";
    // The callbacks stay installed and refer to this flag; clearing it keeps them from undoing the
    // repairs below.
    churn = false;
    for (GameObject* v : visitors) {
        v->SetActive(true);
        v->GetComponent<CircleCollider2D>()->SetEnabled(true);
        // Pulls everyone close to the centre: a distance of 2.5 becomes 0.5. At these speeds two
        // steps cannot carry a visitor back out of the area.
        v->transform.SetPosition(v->transform.Position() * 0.2f);
        Rigidbody2D* rb = v->GetComponent<Rigidbody2D>();
        if (!rb || !rb->Enabled()) Body(v); // static leftovers never meet the static area
    }
    Step(2);
    const Collider2D* areaCollider = area->GetComponent<CircleCollider2D>();
    int inside = 0;
    // Must be counted while the area is active, because the next call empties the probes' lists.
    for (GameObject* v : visitors) inside += v->ActiveInHierarchy() && v->GetComponent<Probe>()->Inside(areaCollider);
    area->SetActive(false);
    // No step has run since the area went away, so each visitor must have had its exit inside
    // SetActive.
    for (GameObject* v : visitors) EXPECT_FALSE(v->GetComponent<Probe>()->Inside(areaCollider)) << v->name;
    EXPECT_EQ(inside, 30) << "everyone was inside when the area went away";
    // Lets the probes, which check each call, catch anything still delivered about the ended area.
    Step(2);
}
