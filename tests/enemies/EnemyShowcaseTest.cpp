// Every enemy kind of a map lined up around the hero in the real run scene, some slowed, stunned,
// poisoned, shielded, hit or dying, rendered offscreen. HB_WRITE_SHOTS=1 keeps the pictures in
// docs/shots (enemies_dungeon.png, enemies_jungle.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/enemies/EnemyTables.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;

constexpr int kColumns = 7;
constexpr float kSpacingX = 2.5f, kSpacingY = 2.3f;

/// Cells of a kColumns-wide grid centred on the hero, skipping the hero's own cell.
std::vector<engine::Vec2> Cells(size_t count, engine::Vec2 centre) {
    const int rows = static_cast<int>((count + 1 + kColumns - 1) / kColumns);
    std::vector<engine::Vec2> cells;
    for (int r = 0; r < rows && cells.size() < count; ++r)
        for (int c = 0; c < kColumns && cells.size() < count; ++c) {
            const engine::Vec2 off{(static_cast<float>(c) - (kColumns - 1) / 2.0f) * kSpacingX,
                                   ((static_cast<float>(rows) - 1) / 2.0f - static_cast<float>(r)) *
                                       kSpacingY};
            if (off.Length() < 2.0f) continue; // the hero's place
            cells.push_back(centre + off);
        }
    return cells;
}

class EnemyShowcase : public test_support::RealRun, public ::testing::WithParamInterface<int> {};

TEST_P(EnemyShowcase, EveryKindShowsWithItsEffects) {
    const int map = GetParam();
    // The line-up is placed by hand.
    Entity* hero = BootStill(test_support::DebugRun(map), test_support::RunSetup().Picture().Seed(3));
    ASSERT_NE(hero, nullptr);
    engine::World& world = W();

    const auto defs = map == 1 ? content::DungeonEnemyDefs() : content::JungleEnemyDefs();
    const std::vector<engine::Vec2> cells = Cells(defs.size(), hero->transform.Position().xy());
    std::vector<game::Enemy*> shown;
    for (size_t i = 0; i < defs.size(); ++i) {
        game::Enemy* e = StillEnemy(defs[i].name, cells[i]);
        ASSERT_NE(e, nullptr) << defs[i].name;
        shown.push_back(e);
    }
    Advance(1.0f);
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* ef = shown[i]->Get<game::Enemy_Effect>();
        switch (i % 6) {
        case 1:
            ef->TakeEffectSlow(0, 10, true);
            break;
        case 3:
            ef->TakeEffectStun(10, 0);
            break;
        case 4:
            ef->TakeEffectPoison(1, 10, true);
            ef->poisonStack = 2;
            break;
        case 5:
            ef->TakeEffectStatikk();
            break;
        default:
            break;
        }
        if (shown[i]->Suicidal)
            if (auto* a = shown[i]->ani.Get()) a->SetBool("Boom", true);
    }
    Advance(0.4f);
    // Two fall, three take a hit just before the picture.
    for (game::Enemy* e : {shown[0], shown[shown.size() / 2]})
        e->TakeDamge(e->curHealth + e->curArmor);
    Advance(0.2f);
    for (size_t i : {2u, 5u, 8u})
        shown[i]->TakeDamge(17);
    Advance(0.1f);

    if (Entity* cam = world.Find("Main Camera"))
        if (auto* follow = cam->Get<engine::CameraFollow>()) follow->orthographicSize = 6.5f;
    ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
    EXPECT_GT(platform->render().Stats().spritesDrawn, 2 * defs.size()) << "each enemy with its shadow";
    test_support::SaveShot(*platform, map == 1 ? "enemies_dungeon.png" : "enemies_jungle.png");
}

INSTANTIATE_TEST_SUITE_P(BothMaps, EnemyShowcase, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Dungeon" : "Jungle"; });

} // namespace
