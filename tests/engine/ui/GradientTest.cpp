/*
 * Checks the colours a gradient gives between its keys, outside them, and with no key, one key or
 * two keys at one position.
 */
#include <gtest/gtest.h>

#include "engine/ui/Gradient.h"

namespace engine {
namespace {

// The caller's text names the case, since a failure reports these same lines for each of them.
void ExpectColor(Color got, Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
}

TEST(GradientTest, EvaluateBlendsBetweenTheNearestKeys) {
    const Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, green{0, 1, 0, 0.5f};
    // A health bar's gradient, keys given out of order on purpose.
    const Gradient g({{green, 1.0f}, {red, 0.2f}, {yellow, 0.5f}});
    struct Case {
        float t;
        Color want;
    };
    // 0.35 is midway between the keys at 0.2 and 0.5, so green is 0.5; at 0.75 alpha blends as
    // well, from 1 and 0.5 to 0.75.
    const Case cases[] = {
        {-1.0f, red},   {0.0f, red},
        {0.2f, red},    {0.35f, {1, 0.5f, 0, 1}},
        {0.5f, yellow}, {0.75f, {0.5f, 1, 0, 0.75f}},
        {1.0f, green},  {7.0f, green},
    };
    for (const Case& c : cases)
        ExpectColor(g.Evaluate(c.t), c.want, "t=" + std::to_string(c.t));
}

TEST(GradientTest, DegenerateGradients) {
    ExpectColor(Gradient().Evaluate(0.3f), Color::White(), "no keys");
    ExpectColor(Gradient::Solid(Color::Red()).Evaluate(0.9f), Color::Red(), "one key");
    // Sampled just beside 0.5, not on it.
    const Gradient step({{Color::Black(), 0.5f}, {Color::White(), 0.5f}});
    ExpectColor(step.Evaluate(0.49f), Color::Black(), "before a hard step");
    ExpectColor(step.Evaluate(0.51f), Color::White(), "after a hard step");
}

} // namespace
} // namespace engine
