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

void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace physics_test;

namespace {

// Counts without allocating.
class Tally : public Behaviour<Tally> {
public:
    long calls = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++calls; }
    void OnTriggerStay2D(Collider2D&) override { ++calls; }
    void OnTriggerExit2D(Collider2D&) override { ++calls; }
    void OnCollisionEnter2D(Collision2D& c) override { calls += c.Normal().x != 2; }
    void OnCollisionStay2D(Collision2D&) override { ++calls; }
    void OnCollisionExit2D(Collision2D&) override { ++calls; }
};

// Follows a fixed loop with MovePosition, so every lap touches the same things in the same order.
class Lap : public Behaviour<Lap> {
public:
    Vec2 center;
    float reach = 3, phase = 0;
    int step = 0;
    void FixedUpdate() override {
        float t = 2 * kPi * float(step++ % 50) / 50 + phase;
        GetComponent<Rigidbody2D>()->MovePosition(center + Vec2{reach * std::cos(t), 0.5f * std::sin(t)});
    }
};

class Allocation : public PhysicsFixture {};

} // namespace

TEST_F(Allocation, SteadyContactsAllocateNothing) {
    GameObject* area = Object("Area", {0, 0});
    Circle(area, 1, true);
    area->AddComponent<Tally>();
    GameObject* wall = Object("Wall", {3.2f, 0});
    Box(wall, {0.5f, 3});
    wall->AddComponent<Tally>();
    for (int i = 0; i < 20; ++i) {
        GameObject* go = Object("Runner", {0, 0});
        Body(go);
        Circle(go, 0.3f, i != 0); // one solid runner pushes into the wall each lap
        auto* lap = go->AddComponent<Lap>();
        lap->center = {0, 0.1f * float(i % 5)};
        lap->phase = 0.3f * float(i);
        go->AddComponent<Tally>();
    }
    Step(100); // two laps: every buffer reaches its size
    long before = area->GetComponent<Tally>()->calls + wall->GetComponent<Tally>()->calls;
    g_allocations = 0;
    g_counting = true;
    Step(50);
    g_counting = false;
    long after = area->GetComponent<Tally>()->calls + wall->GetComponent<Tally>()->calls;
    EXPECT_GT(after - before, 100) << "contacts were reported during the lap";
    EXPECT_EQ(g_allocations, 0);
}
