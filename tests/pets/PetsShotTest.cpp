// The pets in the real run scene: the Skull card shows the ghost, which shoots and throws its ring;
// the collector, the purchasable companion and the archangel stand beside the hero. Rendered
// offscreen; HB_WRITE_SHOTS=1 keeps the picture as docs/shots/pets.png.
#include <gtest/gtest.h>

#include <vector>

#include "content/pets/PetTemplates.h"
#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/pets/Pet_Purchase.h"
#include "game/pets/Pet_ghost.h"
#include "game/progression/UpgradeManager.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/SkillManager.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;

class PetsShot : public test_support::RealRun {};

TEST_F(PetsShot, TheSkullCardShowsAGhostThatFights) {
    Entity* hero = BootStill(test_support::PlainRun(2), test_support::RunSetup().Picture().Seed(9));
    engine::World& world = W();
    auto* sk = hero ? hero->Get<game::SkillManager>() : nullptr;
    game::UpgradeManager* cards = CardHandler();
    ASSERT_TRUE(hero && sk && cards);
    game::Pet_ghost* ghost = cards->pet.Get();
    ASSERT_NE(ghost, nullptr) << "the card handler knows the ghost";
    EXPECT_FALSE(ghost->entity().IsSelfActive());

    const engine::Vec2 offsets[] = {{4.5f, 1.5f}, {-4.5f, -1}, {5.5f, -2.5f}, {-3.5f, 3}, {2, -3.8f}};
    const std::vector<game::Enemy*> mobs = StillCrowd(offsets, 1e6f);
    ASSERT_EQ(mobs.size(), std::size(offsets));
    const engine::Vec2 at = hero->transform.Position().xy();
    // The archangel is scene data the run does not place; this picture shows it beside the hero.
    const content::PetTemplates pets = content::BuildPetTemplates(world, nullptr);
    world.Clone(pets.Archangel.Get(), {at.x + 1.5f, at.y - 1.8f, 0}, engine::Quat::Identity());
    Entity* buddy = world.Clone(pets.Buddy.Get(), {at.x - 1.0f, at.y - 0.8f, 0}, engine::Quat::Identity());

    cards->AcitveSkull();
    cards->AcitveSkull();
    cards->AcitveSkull(); // level 3: the ring
    EXPECT_TRUE(sk->isSkillSkull);
    EXPECT_TRUE(ghost->activeSkill);
    Advance(2.4f);
    EXPECT_TRUE(ghost->entity().IsSelfActive());
    EXPECT_NE(ghost->target.Get(), nullptr);
    float lost = 0;
    for (const game::Enemy* e : mobs)
        lost += e->maxHealth - e->curHealth;
    EXPECT_GT(lost, 0) << "the ghost, the buddy and the angel hit";
    EXPECT_TRUE(buddy->Get<game::Pet_Purchase>()->Revived()) << "the hero stood by it with gold enough";
    auto* stats = game::Stat_Skill_Manager::stats.Get();
    ASSERT_NE(stats, nullptr);
    EXPECT_GT(stats->DMG_Skull, 0) << "the ghost's shots count for Skull";

    ghost->timeSkill = 0;
    Advance(0.1f);
    ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
    test_support::SaveShot(*platform, "pets.png");
}

} // namespace
