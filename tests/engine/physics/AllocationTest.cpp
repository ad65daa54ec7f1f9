// Contacts beginning, staying and ending in steady state allocate nothing: every buffer is reused.
// Counts calls to the global operator new while a repeating motion runs for the second time.
#include <cstdlib>
#include <new>

#include "PhysicsTestSupport.h"

namespace {
bool g_counting = false;
long g_allocations = 0;

void* CountedAlloc(std::size_t n) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t n) {
    return CountedAlloc(n);
}
void* operator new[](std::size_t n) {
    return CountedAlloc(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace physics_test;

namespace {

// Counts without allocating.
class Tally : public Behaviour<Tally> {
  public:
    long calls = 0;
    void OnSensorBegin(Shape&) override { ++calls; }
    void OnSensorStay(Shape&) override { ++calls; }
    void OnSensorEnd(Shape&) override { ++calls; }
    void OnContactBegin(Contact& c) override { calls += c.Normal().x != 2; }
    void OnContactStay(Contact&) override { ++calls; }
    void OnContactEnd(Contact&) override { ++calls; }
};

// Follows a fixed loop with MovePosition, so every lap touches the same things in the same order.
class Lap : public Behaviour<Lap> {
  public:
    Vec2 center;
    float reach = 3, phase = 0;
    int step = 0;
    void PhysicsStep() override {
        float t = 2 * kPi * float(step++ % 50) / 50 + phase;
        Get<Body>()->MovePosition(center + Vec2{reach * std::cos(t), 0.5f * std::sin(t)});
    }
};

class Allocation : public PhysicsFixture {};

} // namespace

TEST_F(Allocation, SteadyContactsAllocateNothing) {
    Entity* area = Object("Area", {0, 0});
    Circle(area, 1, true);
    area->Add<Tally>();
    Entity* wall = Object("Wall", {3.2f, 0});
    Box(wall, {0.5f, 3});
    wall->Add<Tally>();
    for (int i = 0; i < 20; ++i) {
        Entity* go = Object("Runner", {0, 0});
        GiveBody(go);
        Circle(go, 0.3f, i != 0); // one solid runner pushes into the wall each lap
        auto* lap = go->Add<Lap>();
        lap->center = {0, 0.1f * float(i % 5)};
        lap->phase = 0.3f * float(i);
        go->Add<Tally>();
    }
    Step(100); // two laps: every buffer reaches its size
    long before = area->Get<Tally>()->calls + wall->Get<Tally>()->calls;
    g_allocations = 0;
    g_counting = true;
    Step(50);
    g_counting = false;
    long after = area->Get<Tally>()->calls + wall->Get<Tally>()->calls;
    EXPECT_GT(after - before, 100) << "contacts were reported during the lap";
    EXPECT_EQ(g_allocations, 0);
}
