// The hero as the run scene builds it: its bar's fill image takes the gradient's colour at the
// health share, and each regeneration heal rises as a green "+" number.
#include "HeroRunSupport.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "game/hero/RegenSystem.h"
#include "game/hero/Warrior.h"
#include "game/hud/HealthBar.h"

namespace {

// Runs the real run scene and checks two links between the hero's health and what the player sees.
// The first test sets health by hand, calls UpdateHealthBar and compares the fill image's colour
// with the gradient at that share. The second lets frames pass until a regeneration heal puts up
// its number, then checks the text and colour.
TEST(HeroBarAndHeals, TheBarsFillTakesTheGradientAtTheHealthShare) {
    hero_run::HeroRun run(0, "bar");
    ASSERT_TRUE(run.opened);
    run.Frame();
    auto* w = run.world().Find("Character")->Get<game::Warrior>();
    game::HealthBar* bar = w->healthBar.Get();
    ASSERT_NE(bar, nullptr);
    engine::UiImage* fill = bar->fill.Get();
    ASSERT_NE(fill, nullptr) << "the bar has its fill image";
    EXPECT_EQ(bar->slider->fillImage.Get(), fill) << "the slider drives that same image";
    for (float share : {1.0f, 0.25f, 0.6f}) {
        w->curHealth = w->maxHealth * share;
        w->UpdateHealthBar();
        const engine::Color want = bar->Gradient.Evaluate(share);
        EXPECT_NEAR(fill->color.r, want.r, 1e-4f) << share;
        EXPECT_NEAR(fill->color.g, want.g, 1e-4f) << share;
        EXPECT_NEAR(fill->color.b, want.b, 1e-4f) << share;
    }
    EXPECT_NE(bar->Gradient.Evaluate(0.25f).r, bar->Gradient.Evaluate(1).r) << "a gradient, not one colour";
}

TEST(HeroBarAndHeals, ARegenerationHealShowsAGreenPlusNumber) {
    hero_run::HeroRun run(0, "heal");
    ASSERT_TRUE(run.opened);
    run.Frame();
    engine::Entity* hero = run.world().Find("Character");
    auto* w = hero->Get<game::Warrior>();
    auto* regen = hero->Get<game::RegenSystem>();
    ASSERT_NE(regen, nullptr);
    ASSERT_NE(regen->t_regen.Get(), nullptr) << "heals have a number template";
    regen->healthRegen = 0.1f; // as "PW_Regen" would give
    // Half health leaves room for the heal, which a full bar might not.
    w->curHealth = w->maxHealth * 0.5f;
    // The heal is a tenth of maximum health, rounded to the nearest whole number: a maximum of 100
    // gives "+10".
    const std::string expected = "+" + std::to_string(static_cast<int>(std::lround(w->maxHealth * 0.1f)));
    bool seen = false;
    // The heal comes at its own time, so frames run until the number shows up, for 90 at the most.
    for (int frame = 0; frame < 90 && !seen; ++frame) {
        run.Frame();
        for (engine::Entity* go : run.world().Roots()) {
            // Numbers are copies of the template standing at the root of the world; inactive ones
            // are not on show and do not count.
            if (go->name != regen->t_regen->name + " (copy)" || !go->IsActiveInTree()) continue;
            const auto* mesh = go->Get<engine::TextMesh>();
            if (!mesh || mesh->text != expected) continue;
            seen = true;
            EXPECT_EQ(mesh->color.r, 0.0f);
            EXPECT_EQ(mesh->color.g, 1.0f);
            EXPECT_EQ(mesh->color.b, 0.0f);
        }
    }
    EXPECT_TRUE(seen) << "a heal of " << expected << " rose over the hero";
}

} // namespace
