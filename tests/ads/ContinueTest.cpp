// Continue after death: the number of continues, the five seconds of game time without damage, the
// game speed on resume, the joystick and the advertisement on phones only.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/ads/ADSManager.h"
#include "game/ads/ADS_Video.h"
#include "game/ads/AdNetworks.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace {

using namespace engine;

// Fifty frames make one second of game time at time scale 1.
constexpr float kFrame = 0.02f;

// A second network whose rewarded placement is always ready, to see what is shown.
class ReadyNetwork : public game::ads::VideoAdNetwork {
  public:
    void Initialize(const std::string&) override {}
    // The listener is dropped, so nothing ever reports an advertisement as finished; a continue
    // has to revive the hero without such a report.
    void AddListener(game::ads::VideoAdListener*) override {}
    void RemoveListener(game::ads::VideoAdListener*) override {}
    bool IsReady(std::string_view) const override { return true; }
    void Show(std::string_view) override { ++shown; }
    int shown = 0;
};

// Builds a small run by hand. The scene is made inside StartRun, so preferences and `mobile` must
// be set before that call to have an effect.
class Continue : public ::testing::Test {
  protected:
    Continue() {
        world.SetService(&prefs);
        world.SetService(&store);
        world.RegisterScene(1, "Run", [this](World& w) { Build(w); });
    }
    // Members are destroyed in reverse order, so prefs and store go before world. Clearing the
    // objects here lets them end while both services still exist.
    ~Continue() override { world.DestroyAllObjects(); }

    void Build(World& w) {
        Entity* heroObject = w.CreateObject("Character");
        heroObject->SetTag("Player");
        hero = heroObject->Add<game::Warrior>();
        hero->maxHealth = 100;
        hero->isMobile = mobile;
        gm = w.CreateObject("GameManager")->Add<game::GameManager>();
        gm->LoseUI = w.CreateObject("LosePanel");
        gm->LoseUI->Activate(false);
        hero->gm = gm;
        Entity* go = w.CreateObject("AdsManager");
        ads = go->Add<game::ADSManager>();
        ads->aDS_Video = go->Add<game::ADS_Video>();
        ads->war = hero;
        ads->gm = gm;
        // The same object as gm->LoseUI, so a panel closed through ads is seen closed through gm.
        ads->loseMenu = gm->LoseUI;
        ads->again = w.CreateObject("Continue");
        ads->joystick = w.CreateObject("Joystick");
        // Starts hidden, so that a joystick found active later was switched on by the continue.
        ads->joystick->Activate(false);
        gm->joystick = ads->joystick;
    }
    void StartRun() {
        world.LoadSceneNow(1);
        Tick();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame; the cast alone could lose one when the division
    // lands just below a whole number. 5.2 s becomes 260 frames.
    void TickFor(float seconds) { Tick(static_cast<int>(seconds / kFrame + 0.5f)); }
    /// The killing hit: the loss panel opens at time scale 0.
    void Die() {
        hero->curHealth = 1;
        hero->TakeDamage(500);
        Tick();
        // A failed ASSERT in a helper returns from the helper only, and the calling test goes on.
        ASSERT_TRUE(gm->LoseUI->IsSelfActive());
        ASSERT_EQ(Time::TimeScale(), 0.0f);
    }
    /// Waits out the short lockout that follows every hit, then hits once.
    float HitAfterLockout() {
        TickFor(0.12f);
        const float before = hero->curHealth;
        hero->TakeDamage(10);
        // The health lost, so 0 means the hit was ignored.
        return before - hero->curHealth;
    }

    ReadyNetwork network; // outlives the world's objects, which unregister from it
    World world;
    Preferences prefs;
    SaveStore store;
    bool mobile = false;
    game::Warrior* hero = nullptr;
    game::GameManager* gm = nullptr;
    game::ADSManager* ads = nullptr;
};

} // namespace

TEST_F(Continue, RevivePowerUpAddsContinuesAndTheButtonGoesAfterTheLast) {
    prefs.SetInt("PW_Revive", 2);
    StartRun();
    EXPECT_EQ(ads->countDie, 6);
    for (int i = 0; i < 6; ++i) {
        Die();
        EXPECT_TRUE(ads->again->IsSelfActive()) << "continue " << i + 1;
        ads->ContinueGame();
        Tick();
        EXPECT_FALSE(gm->LoseUI->IsSelfActive());
        EXPECT_FLOAT_EQ(hero->curHealth, hero->maxHealth);
        // Longer than the five seconds of grace; otherwise the next killing hit would be ignored
        // and Die would fail.
        TickFor(5.2f);
    }
    EXPECT_EQ(ads->countDie, 0);
    EXPECT_FALSE(ads->again->IsSelfActive());
    ads->countDie += 1; // an extra-life item
    Tick();
    EXPECT_FALSE(ads->again->IsSelfActive()) << "once hidden, the button stays hidden";
}

TEST_F(Continue, HitsDoNothingForFiveSecondsOfGameTimeAfterAContinue) {
    StartRun();
    Die();
    ads->ContinueGame();
    TickFor(0.3f); // past the killing hit's flash, which froze with the run
    // True while hits are ignored, whatever the name suggests.
    EXPECT_TRUE(hero->isTakedamage);
    EXPECT_EQ(HitAfterLockout(), 0.0f) << "still untouchable after the flash's deadline";
    TickFor(4.0f);
    EXPECT_EQ(HitAfterLockout(), 0.0f);
    // A pause stops the clock of the grace time as well.
    Time::SetTimeScale(0);
    // These 200 frames would be 4 s at scale 1. By now 0.3 + 0.12 + 4.0 + 0.12 = 4.54 s of grace
    // have run, so a clock that went on during the pause would be past five seconds.
    Tick(200);
    EXPECT_TRUE(hero->isTakedamage);
    Time::SetTimeScale(1);
    // Brings the total to 4.54 + 0.6 = 5.14 s of game time, just beyond the limit.
    TickFor(0.6f);
    EXPECT_FALSE(hero->isTakedamage);
    EXPECT_GT(HitAfterLockout(), 0.0f) << "after 5 s of game time hits land again";
}

TEST_F(Continue, ResumesAtTheGameSpeed) {
    StartRun();
    // A speed other than 1, so that a continue that merely set the scale back to 1 would fail.
    gm->gameSpeed = 1.5f;
    Die();
    ads->ContinueGame();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
}

TEST_F(Continue, KeyboardContinueLeavesTheJoystickAndPlaysNoAdvertisement) {
    world.SetService<game::ads::VideoAdNetwork>(&network);
    // The keyboard pass must come first: `shown` is never reset, so it reads 0 and then 1.
    // StartRun rebuilds the scene on each pass, which renews the hero and ads pointers.
    for (bool phone : {false, true}) {
        mobile = phone;
        StartRun();
        Die();
        ads->ContinueGame();
        EXPECT_EQ(ads->joystick->IsSelfActive(), phone) << "phone " << phone;
        EXPECT_EQ(network.shown, phone ? 1 : 0);
        EXPECT_FLOAT_EQ(hero->curHealth, 100);
    }
}

TEST_F(Continue, PhoneContinueWithNoAdvertisementReadyStillRevives) {
    mobile = true;
    StartRun();
    Die();
    // Capturing begins after Die, so the text searched below can only come from ContinueGame. The
    // search is literal and must match the message's spelling.
    testing::internal::CaptureStderr();
    ads->ContinueGame();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Rewared ad is not ready"), std::string::npos);
    EXPECT_FLOAT_EQ(hero->curHealth, 100);
    EXPECT_GT(Time::TimeScale(), 0.0f);
}
