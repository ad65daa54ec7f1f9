// Shape geometry and placement: run-time edits, scale and mirroring, children of bodies, static
// shapes that follow their objects, capsules, layers and queries.
#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

class Shapes : public PhysicsFixture {};

struct RadiusCase {
    const char* name;
    bool growBody; // grow the circle on the dynamic body, or the static one
};
// GoogleTest finds this overload by argument lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const RadiusCase& c, std::ostream* os) {
    *os << c.name;
}

class RadiusChange : public PhysicsFixture, public ::testing::WithParamInterface<RadiusCase> {};

// One transform and the world circle it must produce. The offset is scaled and then rotated along
// with the object, while the radius only scales.
struct PlacementCase {
    const char* name;
    Vec3 scale;
    Vec3 euler;
    Vec2 expectCenter; // world centre of a circle of radius 0.5 at local offset (1, 0.5)
    float expectRadius;
};
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// Worked rows: scale (1, 3) takes the offset (1, 0.5) to (1, 1.5) and the radius to 0.5 * 3 = 1.5,
// as a circle can't become an ellipse. A quarter turn about Z takes (1, 0.5) to (-0.5, 1). A half
// turn about Y negates x just as a negative x scale does, and a negated z scale changes nothing in
// the plane.
const PlacementCase kPlacements[] = {
    {"Plain", {1, 1, 1}, {0, 0, 0}, {1, 0.5f}, 0.5f},
    {"Scaled", {2, 2, 1}, {0, 0, 0}, {2, 1}, 1},
    {"NonUniformTakesLargerAxis", {1, 3, 1}, {0, 0, 0}, {1, 1.5f}, 1.5f},
    {"MirroredX", {-1, 1, 1}, {0, 0, 0}, {-1, 0.5f}, 0.5f},
    {"TurnedAboutY", {1, 1, 1}, {0, 180, 0}, {-1, 0.5f}, 0.5f},
    {"TurnedAboutYAndZScaleNegated", {1, 1, -1}, {0, 180, 0}, {-1, 0.5f}, 0.5f},
    {"RotatedZ", {1, 1, 1}, {0, 0, 90}, {-0.5f, 1}, 0.5f},
};

class Placement : public PhysicsFixture, public ::testing::WithParamInterface<PlacementCase> {};

} // namespace

// The centres are 3 apart. Radii 0.5 and 0.5 leave a gap, 2.6 and 0.5 add up to 3.1 and overlap,
// and going back to 0.5 parts them again. Neither object moves, so the begin and the end can come
// from the edited radius alone.
TEST_P(RadiusChange, TakesEffectAtTheNextStep) {
    Entity* a = Object("A", {0, 0});
    GiveBody(a);
    CircleShape* onBody = Circle(a, 0.5f, true);
    Entity* b = Object("B", {3, 0});
    CircleShape* onStatic = Circle(b, 0.5f);
    Probed(b);
    Step(3);
    ASSERT_EQ(log.Count("B:SensorBegin:A"), 0);
    (GetParam().growBody ? onBody : onStatic)->radius = 2.6f;
    Step();
    EXPECT_EQ(log.Count("B:SensorBegin:A"), 1);
    (GetParam().growBody ? onBody : onStatic)->radius = 0.5f;
    Step();
    EXPECT_EQ(log.Count("B:SensorEnd:A"), 1);
}

// The lambda turns each case name into a part of the test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, RadiusChange,
                         ::testing::Values(RadiusCase{"OnDynamicBody", true},
                                           RadiusCase{"OnStaticShape", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Placement, ScaleAndMirrorShapeTheShape) {
    const PlacementCase& c = GetParam();
    Entity* go = Object("Figure", {0, 0});
    go->transform.SetLocalScale(c.scale);
    go->transform.SetLocalEulerAngles(c.euler);
    CircleShape* circle = Circle(go, 0.5f);
    circle->offset = {1, 0.5f};
    Step();
    Vec2 ctr = c.expectCenter;
    float r = c.expectRadius;
    // A query circle of radius 0.01 stands in for a point. One lies at the centre, and the others
    // lie 0.05 inside or outside the edge, which pins down both the place and the radius.
    EXPECT_TRUE(Overlaps(ctr, 0.01f, circle));
    EXPECT_TRUE(Overlaps(ctr + Vec2{r - 0.05f, 0}, 0.01f, circle));
    EXPECT_FALSE(Overlaps(ctr + Vec2{r + 0.05f, 0}, 0.01f, circle));
    EXPECT_FALSE(Overlaps(ctr + Vec2{0, -r - 0.05f}, 0.01f, circle));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Placement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shapes, MirroringAtRunTimeReshapesABodysBox) {
    Entity* go = Object("Enemy", {0, 0});
    GiveBody(go);
    BoxShape* box = Box(go, {1, 0.5f});
    box->offset = {1, 0};
    Step();
    // The box spans x from 0.5 to 1.5, so 1.4 is inside it near the far end. After the half turn
    // it spans -1.5 to -0.5.
    EXPECT_TRUE(Overlaps({1.4f, 0}, 0.01f, box));
    go->transform.SetLocalEulerAngles({0, 180, 0}); // turns to face the other way
    Step();
    EXPECT_FALSE(Overlaps({1.4f, 0}, 0.01f, box));
    EXPECT_TRUE(Overlaps({-1.4f, 0}, 0.01f, box));
    // Half the height is 0.25, so a query at 0.3 with radius 0.01 passes just above the box.
    EXPECT_FALSE(Overlaps({-1, 0.3f}, 0.01f, box)) << "height stays 0.5";
}

// The middle object has no body, so the search for one must go on up to the root. In 50 steps at
// speed 1 the root moves by 1 and carries the leaf from x = 1 to x = 2.
TEST_F(Shapes, ChildShapeRidesOnTheNearestAncestorBody) {
    Entity* root = Object("Root", {0, 0});
    Body* rb = GiveBody(root);
    root->Add<Driver>()->velocity = {1, 0};
    Entity* mid = Object("Mid", {0, 0}, root);
    Entity* leaf = Object("Leaf", {1, 0}, mid);
    CircleShape* c = Circle(leaf, 0.25f, true);
    Step(50);
    EXPECT_EQ(c->AttachedBody(), rb);
    EXPECT_EQ(physics.BodyCount(), 1) << "no static body of its own";
    EXPECT_NEAR(leaf->transform.Position().x, 2, 1e-4);
    EXPECT_TRUE(Overlaps({2, 0}, 0.01f, c));

    leaf->transform.SetLocalPosition({0, 1, 0}); // moved relative to its body
    Step();
    // The root stands at x = 1 and moves one more step, so the new local place (0, 1) becomes
    // (1.02, 1) in the world. The shape must be placed anew on its body although the body itself
    // wasn't edited.
    EXPECT_TRUE(Overlaps({1 + kStep, 1}, 0.01f, c));
    EXPECT_FALSE(Overlaps({2 + kStep, 0}, 0.01f, c)) << "no longer at its old place";
}

TEST_F(Shapes, StaticShapesFollowTheirObjectsAndParents) {
    Entity* wall = Object("Wall", {0, 0});
    BoxShape* wallBox = Box(wall, {1, 1});
    Entity* carrier = Object("Carrier", {0, 5});
    Entity* hook = Object("Hook", {1, 5}, carrier);
    CircleShape* hookCircle = Circle(hook, 0.25f);
    Step();
    wall->transform.SetPosition({5, 0});
    // Moving the parent by -5 takes the hook from (1, 5) to (-4, 5), though its own local position
    // is untouched.
    carrier->transform.SetPosition({-5, 5});
    Step();
    EXPECT_TRUE(Overlaps({5, 0}, 0.01f, wallBox));
    EXPECT_FALSE(Overlaps({0, 0}, 0.01f, wallBox));
    EXPECT_TRUE(Overlaps({-4, 5}, 0.01f, hookCircle));
    EXPECT_EQ(hookCircle->AttachedBody(), nullptr);
}

TEST_F(Shapes, MovedWallMeetsABodyResting) {
    Entity* ball = Object("Ball", {5, 0});
    GiveBody(ball);
    Circle(ball, 0.5f);
    Probed(ball);
    Entity* wall = Object("Wall", {0, 0});
    Box(wall, {1, 1});
    Step(2);
    // The wall's lower face lands at 0.7 - 0.5 = 0.2 while the ball reaches up to 0.5, so they
    // overlap by 0.3. The ball has no velocity of its own: the contact has to come from the static
    // shape's move.
    wall->transform.SetPosition({5, 0.7f});
    Step();
    EXPECT_EQ(log.Count("Ball:ContactBegin:Wall"), 1);
}

TEST_F(Shapes, CapsuleIsTwoCirclesAndABox) {
    Entity* go = Object("Capsule", {0, 0});
    auto* cap = go->Add<CapsuleShape>();
    // Width 1 gives radius 0.5 and puts the cap centres at y = 1 and y = -1, with the tips at 1.5
    // and -1.5. The point (0.45, 1.4) would fit in a plain box but is about 0.6 from the upper cap
    // centre, so it is outside.
    cap->size = {1, 3};
    Step();
    EXPECT_TRUE(Overlaps({0, 1.4f}, 0.01f, cap)) << "top cap";
    EXPECT_TRUE(Overlaps({0.45f, 0}, 0.01f, cap)) << "straight side";
    EXPECT_FALSE(Overlaps({0.45f, 1.4f}, 0.01f, cap)) << "rounded corner";
    EXPECT_FALSE(Overlaps({0, 1.6f}, 0.01f, cap));
    // Direction and size change together here, and one step must rebuild the shape from both.
    cap->direction = CapsuleDirection2D::Horizontal;
    cap->size = {3, 1};
    Step();
    EXPECT_TRUE(Overlaps({1.4f, 0}, 0.01f, cap));
    EXPECT_FALSE(Overlaps({0, 1.4f}, 0.01f, cap));
    std::vector<Shape*> hits;
    physics.OverlapCircle({0, 0}, 2, hits);
    EXPECT_EQ(hits.size(), 1u) << "three fixtures, one shape";
}

TEST_F(Shapes, SolidTurnedTriggerStopsPushing) {
    Entity* wall = Object("Wall", {0, 0});
    BoxShape* wallBox = Box(wall, {0.5f, 4});
    Probed(wall);
    Entity* ball = Object("Ball", {-2, 0});
    GiveBody(ball);
    Circle(ball, 0.25f);
    ball->Add<Driver>()->velocity = {5, 0};
    Step(20);
    // The wall's near face is at -0.25, so the ball stops at about -0.5; without the wall, 20
    // steps of 0.1 would have taken it to 0.
    EXPECT_LT(ball->transform.Position().x, -0.4f);
    EXPECT_EQ(log.Count("Wall:ContactBegin:Ball"), 1);
    // From about -0.5, another 20 steps lead to 1.5, well beyond the wall. The old contact ends
    // and a sensor pair begins, one event of each kind.
    wallBox->isSensor = true;
    Step(20);
    EXPECT_GT(ball->transform.Position().x, 1.0f) << "passes through now";
    EXPECT_EQ(log.Count("Wall:ContactEnd:Ball"), 1);
    EXPECT_EQ(log.Count("Wall:SensorBegin:Ball"), 1);
}

TEST_F(Shapes, LayersKeepTheCrowdInOrder) {
    PhysicsLayers& layers = physics.Layers();
    int hero = layers.Define("Hero"), enemy = layers.Define("Enemy"), wallLayer = layers.Define("Wall");
    int pickup = layers.Define("Pickup"), shot = layers.Define("HeroShot");
    // The gem and the bullet state what they meet, while the enemy layer gets no mask here. E1
    // ends up at about x = 1.55, on top of the gem at 1.5, so a missing report comes from the
    // gem's mask and not from distance.
    layers.SetCollisionMask(pickup, PhysicsLayers::Bit(hero));
    layers.SetCollisionMask(shot, layers.MaskOf({"Enemy", "Wall"}));
    EXPECT_EQ(layers.Define("Enemy"), enemy) << "defining twice returns the same layer";

    // Builds one driven, probed circle of radius 0.4 with its own body, so two of them in contact
    // have centres 0.8 apart.
    auto make = [&](const char* name, Vec2 pos, int layer, bool trigger, Vec2 velocity) {
        Entity* go = Object(name, pos);
        GiveBody(go);
        Circle(go, 0.4f, trigger)->layer = layer;
        go->Add<Driver>()->velocity = velocity;
        Probed(go);
        return go;
    };
    Entity* wall = Object("Wall", {3, 0});
    Box(wall, {0.5f, 10})->layer = wallLayer;
    Entity* h = make("Hero", {0, 0}, hero, false, {3, 0});
    Entity* e1 = make("E1", {-1, 0}, enemy, false, {3, 0});
    Entity* e2 = make("E2", {-2, 0}, enemy, false, {3, 0});
    Entity* gem = make("Gem", {1.5f, 0}, pickup, true, {0, 0});
    Entity* bullet = make("Bullet", {-3, 1}, shot, true, {10, 0});
    Step(100);
    // The wall's near face at 2.75 less the radius 0.4 stops the hero at 2.35. The enemies queue
    // up 0.8 apart behind, and the limit of 0.75 allows for a slight overlap.
    EXPECT_LT(h->transform.Position().x, 2.4f) << "the hero stops at the wall";
    EXPECT_LT(e1->transform.Position().x, h->transform.Position().x - 0.75f) << "enemies pile up behind";
    EXPECT_LT(e2->transform.Position().x, e1->transform.Position().x - 0.75f);
    EXPECT_NEAR(gem->transform.Position().x, 1.5f, 1e-4) << "pickups are never pushed";
    EXPECT_EQ(log.Count("Gem:SensorBegin:Hero"), 1);
    EXPECT_EQ(log.Count("Gem:SensorBegin:E1"), 0) << "pickups only meet the hero";
    EXPECT_GT(bullet->transform.Position().x, 3.0f) << "a trigger flies through";
    EXPECT_EQ(log.Count("Bullet:SensorBegin:Wall"), 1);
    EXPECT_EQ(log.Count("Bullet:SensorBegin:Hero"), 0);

    layers.SetCollision(enemy, enemy, false); // takes effect for existing shapes too
    // At speed 6 the second enemy can cover 1.2 in ten steps, enough to close the gap of 0.8. Both
    // enemies still collide with the hero, so they come to rest at about the same place behind
    // him.
    e2->Get<Driver>()->velocity = {6, 0};
    Step(10);
    EXPECT_LT(std::fabs(e2->transform.Position().x - e1->transform.Position().x), 0.3f)
        << "passes through its own kind now";
}

TEST_F(Shapes, QueriesSeeSimulatedShapesOnly) {
    Entity* wall = Object("Wall", {5, 0});
    BoxShape* box = Box(wall, {1, 4});
    Entity* area = Object("Area", {2, 0});
    CircleShape* trigger = Circle(area, 0.5f, true);
    Entity* later = Object("Later", {0, -3});
    CircleShape* fresh = Circle(later, 1);
    std::vector<Shape*> hits;
    EXPECT_EQ(physics.OverlapCircle({0, -3}, 0.5f, hits), 0) << "joins at the next step";
    Step();
    EXPECT_EQ(physics.OverlapCircle({0, -3}, 0.5f, hits), 1);
    EXPECT_EQ(hits[0], fresh);

    RaycastHit2D hit;
    ASSERT_TRUE(physics.Raycast({0, 1}, {1, 0}, 10, hit));
    EXPECT_EQ(hit.shape, box) << "triggers are skipped by default";
    // The near face of the wall is at 5 - 0.5 = 4.5. That is also why the ray of length 4 further
    // down finds nothing.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    // The last argument lets the ray report sensors, so it stops at the trigger's edge at x = 1.5
    // before it reaches the wall.
    ASSERT_TRUE(physics.Raycast({1, 0}, {1, 0}, 10, hit, PhysicsLayers::kAll, true));
    EXPECT_EQ(hit.shape, trigger);
    EXPECT_FALSE(physics.Raycast({0, 1}, {1, 0}, 4, hit));

    // No step follows, so deactivating has to take the shape out of queries within the call
    // itself.
    wall->Activate(false);
    EXPECT_FALSE(physics.Raycast({0, 1}, {1, 0}, 10, hit)) << "an ended shape is not hit";
}
