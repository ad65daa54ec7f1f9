// The blinded hero in the real run scene, rendered offscreen: the world goes dark and only the
// hero's own light shows the ground and the enemies close by. HB_WRITE_SHOTS=1 keeps the picture
// in docs/shots (hero_blind.png).
#include <gtest/gtest.h>

#include <SDL.h>

#include "content/hero/HeroTuning.h"
#include "engine/core/World.h"
#include "engine/render/Light2D.h"
#include "game/hero/Warrior_Effect.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;

/// Mean brightness (0..255) of a square of the frame around (x, y).
float Brightness(SDL_Surface* frame, int x, int y, int half = 12) {
    float sum = 0;
    int n = 0;
    for (int py = y - half; py <= y + half; ++py)
        for (int px = x - half; px <= x + half; ++px) {
            if (px < 0 || py < 0 || px >= frame->w || py >= frame->h) continue;
            const auto* row =
                static_cast<const Uint8*>(frame->pixels) + static_cast<size_t>(py) * frame->pitch;
            Uint8 r, g, b;
            SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[px], frame->format, &r, &g, &b);
            sum += (r + g + b) / 3.0f;
            ++n;
        }
    return n ? sum / static_cast<float>(n) : 0;
}

struct Sample {
    float centre, corner;
};

Sample DrawAndSample(engine::Platform& platform) {
    engine::Renderer* r = test_support::DrawScreen(platform);
    SDL_Surface* frame = r ? r->ReadPixels() : nullptr;
    if (!frame) return {};
    // The hero sits in the middle of the follow camera's view; a corner is well beyond its light.
    const Sample s{Brightness(frame, frame->w / 2, frame->h / 2 + 40),
                   Brightness(frame, frame->w / 8, frame->h - 60)};
    SDL_FreeSurface(frame);
    return s;
}

class HeroBlindShot : public test_support::RealRun {};

TEST_F(HeroBlindShot, BlindnessDarkensAllButTheHerosLight) {
    Entity* hero = BootStill(test_support::PlainRun(2), test_support::RunSetup().Picture());
    ASSERT_NE(hero, nullptr);
    engine::World& world = W();
    auto* effect = hero->Get<game::Warrior_Effect>();
    ASSERT_NE(effect, nullptr);

    // A few enemies inside and beyond the hero's light, standing still.
    const engine::Vec2 offsets[] = {{2.2f, 0.8f}, {-3.5f, -1.5f}, {7.5f, 3}, {-8, 3.5f}, {4, -3.8f}};
    ASSERT_EQ(StillCrowd(offsets).size(), std::size(offsets));
    Advance(0.5f);
    const Sample seeing = DrawAndSample(*platform);

    effect->TakeEffectBlind(10, true);
    Advance(0.5f);
    Entity* system = world.Find("System/Light 2D");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Get<engine::Light2D>()->color, content::kHeroEffect.worldColor);
    EXPECT_EQ(hero->Get<engine::Light2D>()->color, content::kHeroEffect.playerSightColor);
    const Sample blind = DrawAndSample(*platform);
    EXPECT_LT(blind.corner, seeing.corner * 0.35f) << "the world beyond the light goes dark";
    EXPECT_GT(blind.centre, blind.corner * 3) << "the hero's light still shows the ground near it";
    test_support::SaveShot(*platform, "hero_blind.png");

    Advance(10);
    EXPECT_FALSE(effect->isBlinded);
    const Sample after = DrawAndSample(*platform);
    EXPECT_NEAR(after.corner, seeing.corner, seeing.corner * 0.15f) << "the map's own light is back";
}

} // namespace
