// The real basic-attack templates: what the attacks and the looks rely on being there.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/PhysicsSetup.h"
#include "content/SoundBank.h"
#include "content/art/Art.h"
#include "content/hero/attacks/HeroAttackSounds.h"
#include "content/hero/attacks/HeroAttacks.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/hero/attacks/Boom.h"
#include "game/hero/attacks/Bullet_Mage.h"
#include "game/hero/attacks/Bullet_Poison.h"
#include "game/hero/attacks/ShotFx.h"
#include "game/meta/PlaysoundOnStart.h"

namespace {

using namespace engine;

// Builds the hero attack templates once per test and checks the structure that the attack code
// depends on: component order, looks, sounds, animator states and collision shapes. The fixture
// sets up physics layers and art first, then builds the templates from them. Tests read the
// templates directly through the class table, the list of Mage bolts, or a lookup by name; no
// frame is run. All() joins the table and the list, so the bolt that stands in both comes up
// twice.
class AttackTemplates : public ::testing::Test {
  protected:
    AttackTemplates() {
        content::SetUpPhysicsLayers(phys.Layers());
        world.SetService(&phys);
        content::RegisterArt(atlas);
        templates = content::BuildHeroAttackTemplates(world, &atlas);
    }
    // Members are destroyed in reverse order, so the world would outlive the physics and the
    // atlas. Destroying the objects here lets them go while both still exist.
    ~AttackTemplates() override { world.DestroyAllObjects(); }

    std::vector<Entity*> All() const {
        std::vector<Entity*> out;
        for (const auto& t : templates.projectiles)
            out.push_back(t.Get());
        for (const auto& t : templates.projectilesMage)
            out.push_back(t.Get());
        return out;
    }

    World world;
    PhysicsWorld phys;
    TextureAtlas atlas;
    content::HeroAttackTemplates templates;
};

// The order of components is the contract here: the rider has to stand at the front, ahead of
// whatever may end the shot.
TEST_F(AttackTemplates, EveryShotCarriesThePoisonRiderFirst) {
    for (Entity* t : All()) {
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->name);
        ASSERT_FALSE(t->Components().empty());
        // First, so it hears a hit after which the shot goes straight back to the pool.
        EXPECT_NE(dynamic_cast<game::Bullet_Poison*>(t->Components().front()), nullptr);
        EXPECT_TRUE(t->IsTemplate());
    }
}

TEST_F(AttackTemplates, EachShotHasItsOwnLookFlashAndVoice) {
    // Sets drop repeats, so their sizes count distinct looks and sounds even though one bolt is
    // visited twice.
    std::set<LookId> looks;
    std::set<std::string> voices, flashes;
    content::SoundBank bank;
    std::set<std::string> clips;
    for (const auto& clip : content::RenderHeroAttackSounds()) {
        EXPECT_FALSE(clip.samples.empty()) << clip.name;
        EXPECT_TRUE(clips.insert(clip.name).second) << clip.name << " named twice";
        ASSERT_TRUE(bank.Has(clip.name)) << clip.name << " is not in the bank";
        // Equal sample counts show that the bank holds this clip and not another one registered
        // earlier under its name.
        EXPECT_EQ(bank.Get(clip.name).SampleCount(), clip.samples.size())
            << clip.name << " lost to an older clip of the same name";
    }
    // A sound counts as known if the bank has it or if it is among the hero attack clips just
    // gathered.
    const auto known = [&](const std::string& clip) { return bank.Has(clip) || clips.count(clip) > 0; };
    for (Entity* t : All()) {
        SCOPED_TRACE(t->name);
        auto* sprite = t->FindInChildren<SpriteRenderer>(true);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(sprite->look, kNoLook);
        looks.insert(sprite->look);
        auto* voice = t->Get<game::PlaysoundOnStart>();
        ASSERT_NE(voice, nullptr);
        EXPECT_TRUE(known(voice->_audioClip)) << voice->_audioClip;
        voices.insert(voice->_audioClip);
    }
    // The Mage's entry in the class table is one of its bolts: 9 templates, 9 looks.
    EXPECT_EQ(looks.size(), 9u);
    // Unlike looks, sounds may be shared: nine shots need at least six different ones.
    EXPECT_GE(voices.size(), 6u);

    for (const char* name : {content::attack_names::kSlashSpark, content::attack_names::kBombSpark,
                             content::attack_names::kArrowSpark, content::attack_names::kDaggerSpark,
                             content::attack_names::kRedBoltSpark, content::attack_names::kBlueBoltSpark,
                             content::attack_names::kYellowBoltSpark, content::attack_names::kSwordIceSpark,
                             content::attack_names::kBottleSpark}) {
        Entity* fx = world.FindTemplate(name);
        ASSERT_NE(fx, nullptr) << name;
        EXPECT_TRUE(known(fx->Get<game::PlaysoundOnStart>()->_audioClip)) << name;
        flashes.insert(fx->Get<game::PlaysoundOnStart>()->_audioClip);
    }
    EXPECT_GE(flashes.size(), 6u);
}

TEST_F(AttackTemplates, ShotsWithoutTheirOwnHitEffectFlashBeforeTheirRulesRun) {
    // Entries 0, 1 and 6 of the table are left out, and so is 4, whose bolt is covered by the
    // Mage's list.
    for (Entity* t : {templates.projectiles[2].Get(), templates.projectiles[3].Get(),
                      templates.projectiles[5].Get(), templates.projectilesMage[0].Get(),
                      templates.projectilesMage[1].Get(), templates.projectilesMage[2].Get()}) {
        SCOPED_TRACE(t->name);
        // The shot's own component is the last one; the flash must come before it.
        const std::vector<Component*>& parts = t->Components();
        // Starts past the end, so a shot with no ShotFx fails the check below: with 5 parts, 5 + 1
        // < 5 is false.
        size_t spark = parts.size();
        for (size_t i = 0; i < parts.size(); ++i)
            if (auto* s = dynamic_cast<game::ShotFx*>(parts[i])) {
                EXPECT_TRUE(s->effect);
                spark = i;
            }
        // Holds when at least one component follows the flash. With 5 parts the flash may be at
        // index 3 at most.
        EXPECT_LT(spark + 1, parts.size());
    }
}

TEST_F(AttackTemplates, MageBoltsAreOneKindEachAndTheRedOneCanBurst) {
    int red = 0, blue = 0, yellow = 0;
    for (const auto& ref : templates.projectilesMage) {
        auto* bolt = ref->Get<game::Bullet_Mage>();
        ASSERT_NE(bolt, nullptr);
        // The flags add up as 0 or 1, so a sum of 1 rules out both a bolt with no kind and one
        // with two.
        EXPECT_EQ(bolt->isRed + bolt->isBlue + bolt->isYellow, 1) << ref->name;
        red += bolt->isRed, blue += bolt->isBlue, yellow += bolt->isYellow;
        // The red bolt's burst needs a circle and an animator with a "Boom" state, so a missing
        // one is caught here and not during a fight.
        if (bolt->isRed) {
            ASSERT_TRUE(bolt->circleShape);
            ASSERT_TRUE(bolt->_animator);
            // A state's index is zero or more, so a negative result means that the controller has
            // no state of that name.
            EXPECT_GE(bolt->_animator->Controller()->StateIndex("Boom"), 0);
        }
    }
    EXPECT_EQ(red, 1);
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(yellow, 1);
}

TEST_F(AttackTemplates, BombHasASolidBodyAndABlastTheBoomStateOpens) {
    Entity* bomb = templates.projectiles[1].Get();
    auto* boom = bomb->Get<game::Boom>();
    ASSERT_NE(boom, nullptr);
    EXPECT_GT(boom->damage, 0) << "a flat bonus on every bomb";
    EXPECT_GT(boom->timeboom, 0);
    // The bomb must outlast its fuse; removed at or before timeboom, it would be gone when the
    // blast is due.
    EXPECT_GT(boom->timeDestroy, boom->timeboom);
    // The bomb carries two circles told apart by isSensor: the solid one is its body, the sensor
    // its blast. Exactly one of each is expected, so a second circle of either kind fails too.
    int solid = 0, blast = 0;
    for (Component* c : bomb->Components())
        if (auto* circle = dynamic_cast<CircleShape*>(c)) circle->isSensor ? ++blast : ++solid;
    EXPECT_EQ(solid, 1);
    EXPECT_EQ(blast, 1);
    ASSERT_TRUE(boom->_animator);
    EXPECT_GE(boom->_animator->Controller()->StateIndex("Boom"), 0);
}

} // namespace
