#include "game/ads/ADSManager.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/ads/ADS_Video.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace game {

namespace {
constexpr float kGraceSeconds = 5;
// The hero's red hit flash; the killing hit's flash is still pending when the run resumes.
constexpr float kHitFlashSeconds = 0.15f;
} // namespace

void ADSManager::Start() {
    const auto* prefs = world().Service<engine::Preferences>();
    countDie += prefs ? prefs->GetInt("PW_Revive") : 0;
}

void ADSManager::Update() {
    Warrior* w = war.Get();
    if (!w) return;
    if (w->isTakedamage) timeBatu -= engine::Time::DeltaTime();
    if (timeBatu < 0) w->isTakedamage = false;
}

void ADSManager::AfterFrame() {
    if (countDie == 0)
        if (auto* button = again.Get()) button->Activate(false);
}

void ADSManager::ContinueGame() {
    Warrior* w = war.Get();
    timeBatu = kGraceSeconds;
    if (w) w->isTakedamage = true;
    if (w && w->isMobile) {
        if (auto* ads = aDS_Video.Get()) ads->PlayRewardVideo();
        if (auto* stick = joystick.Get()) stick->Activate(true);
    }
    if (auto* panel = loseMenu.Get()) panel->Activate(false);
    engine::Time::SetTimeScale(gm ? gm->gameSpeed : 1.0f);
    if (w) {
        w->curHealth = w->maxHealth;
        w->UpdateHealthBar();
        if (auto* sprite = w->spriteRenderer.Get()) sprite->color = engine::Color::White();
    }
    countDie -= 1;
    StartRoutine(OutlastHitFlash());
}

// The killing hit's flash froze with the run and would clear the hero's guard 0.15 s after the
// continue. Game time stood still since that hit, so this wait ends at the flash's own deadline and,
// started after it, resumes right after it in the same pass: the guard is back before anything else
// runs, for as long as the budget lasts.
engine::Routine ADSManager::OutlastHitFlash() {
    co_await engine::WaitSeconds{kHitFlashSeconds};
    if (Warrior* w = war.Get(); w && timeBatu >= 0) w->isTakedamage = true;
}

bool ADSManager::CallOperation(std::string_view name) {
    if (name == "ContinueGame")
        ContinueGame();
    else
        return false;
    return true;
}

} // namespace game
