// One picture per class of its basic attack in flight in the real run scene, for looking at after
// changing the attacks or their art. Written only with HB_WRITE_SHOTS=1, to docs/shots (or
// $HB_SHOT_DIR).
#include "HeroRunSupport.h"
#include "content/hero/attacks/HeroAttacks.h"
#include "engine/anim/Animator.h"

namespace {

namespace names = content::attack_names;

/// Copies of the named templates: how many are `reach` to 9 from the hero, and whether one is
/// in the animator state `state` (when given).
struct InFlight {
    int away = 0;
    bool inState = false;
};
InFlight Look(engine::World& w, const std::vector<const char*>& shots, float reach, const char* state) {
    InFlight out;
    engine::Entity* hero = w.Find("Character");
    if (!hero) return out;
    for (engine::Entity* go : w.Roots()) {
        if (!go->IsActiveInTree()) continue;
        for (const char* shot : shots) {
            if (go->name != std::string(shot) + " (copy)") continue;
            // Far enough to read as a shot, near enough to be on the screen.
            const float d = engine::Vec3::Distance(go->transform.Position(), hero->transform.Position());
            if (d >= reach && d <= 9) ++out.away;
            if (auto* a = go->Get<engine::Animator>(); a && state && a->IsInState(state)) out.inState = true;
        }
    }
    return out;
}

struct Pose {
    const char* file;
    std::vector<const char*> shots;
    float reach;       ///< a shot at least this far from the hero...
    const char* state; ///< ...and, when given, one in this state (a blast, a cloud)
    int settle;        ///< frames more, to catch it in full swing
};

} // namespace

TEST(AttackShots, EachClassMidVolley) {
    if (!test_support::ShotsWanted()) GTEST_SKIP() << "set HB_WRITE_SHOTS=1 to write docs/shots/attack_*.png";
    const Pose poses[] = {
        {"attack_0_warrior.png", {names::kSlash}, 0, nullptr, 3},
        {"attack_1_boomman.png", {names::kBomb}, 0, "Boom", 7},
        {"attack_2_archer.png", {names::kArrow}, 3, nullptr, 0},
        {"attack_3_rogue.png", {names::kDagger}, 1.5f, nullptr, 0},
        {"attack_4_mage.png", {names::kBoltRed, names::kBoltBlue, names::kBoltYellow}, 3, nullptr, 0},
        {"attack_5_arbelist.png", {names::kSwordIce}, 2, nullptr, 0},
        {"attack_6_plaguedoctor.png", {names::kToxicBottle}, 2, "Exploded", 0},
    };
    for (int hero = 0; hero < 7; ++hero) {
        const Pose& pose = poses[hero];
        SCOPED_TRACE(pose.file);
        hero_run::HeroRun run(hero, "shot", true);
        ASSERT_TRUE(run.opened);
        run.Run(25); // a crowd has gathered
        for (int frame = 0; frame < 900; ++frame) {
            run.Frame();
            const InFlight now = Look(run.world(), pose.shots, pose.reach, pose.state);
            if (now.away > 0 && (!pose.state || now.inState)) break;
        }
        for (int frame = 0; frame < pose.settle; ++frame)
            run.Frame();
        ASSERT_NE(test_support::DrawScreen(*run.platform), nullptr);
        test_support::SaveShot(*run.platform, pose.file);
    }
}
