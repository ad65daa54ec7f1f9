// The templates of the orbiting, turret and chain skills as the game builds them with its art: each
// its own look, a voice the sound bank has, a hit flash, and the hand-over to the hero's table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/PhysicsSetup.h"
#include "content/SoundBank.h"
#include "content/art/Art.h"
#include "content/skills/orbit/OrbitSkillSounds.h"
#include "content/skills/orbit/OrbitSkillTemplates.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/skills/SkillManager.h"
#include "game/skills/orbit/Combo_ElectricBall.h"
#include "game/skills/orbit/ElectricBall.h"
#include "game/skills/orbit/SkillCircle.h"
#include "game/skills/orbit/Skill_Circle.h"
#include "game/skills/orbit/Skill_Circle_bullet.h"
#include "game/skills/orbit/Statikk.h"

namespace {

using namespace engine;

// Fixture that builds the templates with the real atlas, sound names and collision layers, so the
// tests see what a run would get. No caster or enemy is made: the checks read the templates
// themselves, or a bare hero object, and no tick is run.
class OrbitTemplates : public ::testing::Test {
  protected:
    OrbitTemplates() {
        // The layer names go in before the templates are built, because a test looks up
        // HeroProjectile in this same table and compares it with the layer each built shape
        // carries.
        content::SetUpPhysicsLayers(phys.Layers());
        world.SetService(&phys);
        content::RegisterArt(atlas);
        t = content::BuildOrbitSkillTemplates(world, &atlas);
    }
    // Members die in reverse order, so t and atlas would go before world. Emptying the world here
    // removes the objects while all of them still exist.
    ~OrbitTemplates() override { world.DestroyAllObjects(); }

    // Name of the clip an object plays on start. A null object and one without the component both
    // give an empty string, so a caller may pass a flash that was never set.
    static std::string Voice(Entity* go) {
        auto* v = go ? go->Get<game::PlaysoundOnStart>() : nullptr;
        return v ? v->_audioClip : std::string();
    }

    PhysicsWorld phys;
    World world;
    TextureAtlas atlas;
    content::OrbitSkillTemplates t;
};

TEST_F(OrbitTemplates, EachHasItsOwnLookVoiceAndFlash) {
    content::SoundBank bank;
    // Having the name is not enough: another clip could already hold it. Comparing the sample
    // counts shows whether the bank kept this rendering, though two clips of equal length would
    // look the same here.
    for (const auto& clip : content::RenderOrbitSkillSounds()) {
        ASSERT_TRUE(bank.Has(clip.name)) << clip.name;
        EXPECT_EQ(bank.Get(clip.name).SampleCount(), clip.samples.size())
            << clip.name << " lost to an older clip";
    }
    // Each template is paired with the flash its own component points at, and the component type
    // differs per skill. The turret has no flash, hence its null.
    const struct {
        Entity* go;
        Entity* flash;
    } all[] = {
        {t.EBall.Get(), t.EBall->Get<game::ElectricBall>()->effectHit.Get()},
        {t.EBallShot.Get(), t.EBallShot->Get<game::Combo_ElectricBall>()->effectHit.Get()},
        {t.GhostSword.Get(), t.GhostSword->Get<game::SkillCircle>()->effectHit.Get()},
        {t.BubbleShot.Get(), t.BubbleShot->Get<game::Skill_Circle_bullet>()->effectHit.Get()},
        {t.Statikk.Get(), t.Statikk->Get<game::Statikk>()->effectHit.Get()},
        {t.BubbleTurret.Get(), nullptr},
    };
    // Collects the looks seen so far. insert(...).second turns false on a repeat, so two templates
    // sharing a look fail at the later one.
    std::set<LookId> looks;
    const int shotLayer = phys.Layers().IndexOf("HeroProjectile");
    for (const auto& entry : all) {
        ASSERT_NE(entry.go, nullptr);
        SCOPED_TRACE(entry.go->name);
        auto* sprite = entry.go->FindInChildren<SpriteRenderer>(true);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(sprite->look, kNoLook);
        EXPECT_TRUE(looks.insert(sprite->look).second) << "a look of its own";
        if (entry.go == t.BubbleTurret.Get()) continue; // the turret neither speaks nor touches
        EXPECT_TRUE(bank.Has(Voice(entry.go))) << Voice(entry.go);
        ASSERT_NE(entry.flash, nullptr);
        EXPECT_TRUE(bank.Has(Voice(entry.flash))) << "the flash's voice " << Voice(entry.flash);
        // The four projectiles and the ball's combo shot must touch without pushing, which is what
        // a sensor does, and must sit on the hero's projectile layer.
        auto* c = entry.go->Get<Shape>();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isSensor);
        EXPECT_EQ(c->layer, shotLayer);
    }
    // These links must lead to the very objects in t, not to equal copies, so the pointers are
    // compared.
    EXPECT_EQ(t.EBall->Get<game::ElectricBall>()->bulletCombo.Get(), t.EBallShot.Get());
    EXPECT_EQ(t.BubbleTurret->Get<game::Skill_Circle>()->projectile.Get(), t.BubbleShot.Get());
    EXPECT_GT(t.EBall->Get<game::ElectricBall>()->timeCombo, 0) << "template shot timers above 0";
}

// The hand-over finds or makes the hero's holders and puts five switched-off turrets under the
// bubble holder, each pointing at the hero's table; done twice, it reuses them.
TEST_F(OrbitTemplates, HandOverFillsTheTableAndMakesFiveTurretsOnce) {
    Entity* hero = world.CreateObject("Character");
    // Only the ball holder exists beforehand. That makes one call cover both ways: slot_eball must
    // be found, while the sword and bubble holders must be made.
    world.CreateObject("slot_eball", hero);
    auto* sk = hero->Add<game::SkillManager>();
    content::ApplyOrbitSkillTemplates(*sk, *hero);
    EXPECT_EQ(sk->EBall.Get(), t.EBall.Get());
    EXPECT_EQ(sk->GhostSword.Get(), t.GhostSword.Get());
    EXPECT_EQ(sk->Statikk.Get(), t.Statikk.Get());
    EXPECT_EQ(sk->slot_eball.Get(), &hero->transform.Find("slot_eball")->entity());
    EXPECT_EQ(sk->eball.Get(), sk->slot_eball.Get()) << "the object clones hide";
    ASSERT_TRUE(sk->slot_sword && sk->bubbleSlot);
    // Two table fields name one sword holder, so they must never point at different objects.
    EXPECT_EQ(sk->SwordSlot.Get(), sk->slot_sword.Get());
    // A set, so that one turret listed in five places would count as one and fail the size check
    // below.
    std::set<Entity*> turrets;
    for (const auto& c : sk->Circle) {
        ASSERT_TRUE(c);
        EXPECT_FALSE(c->IsSelfActive());
        EXPECT_EQ(c->transform.Parent(), &sk->bubbleSlot->transform);
        EXPECT_EQ(c->Get<game::Skill_Circle>()->skillManager.Get(), sk);
        turrets.insert(c.Get());
    }
    EXPECT_EQ(turrets.size(), 5u);
    content::ApplyOrbitSkillTemplates(*sk, *hero);
    // The child count alone would also pass if the old turrets were swapped for new ones, so each
    // entry is looked up among those of the first call as well.
    EXPECT_EQ(sk->bubbleSlot->transform.ChildCount(), 5);
    for (const auto& c : sk->Circle)
        EXPECT_EQ(turrets.count(c.Get()), 1u);
}

} // namespace
