/*
 * Spends each frame on at most one job, in order of urgency: continuing after a fall, answering a
 * pending choice, or re-planning the walk. AttachAutoPlayer copies in the callbacks through which
 * Update asks and answers; the direction from Steer goes out through Press as virtual axes. Falls
 * are kept in statics, which DescribeAutoplay reports only while a player object exists.
 */
#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/Enemy.h"
#include "game/pets/Pet_Garbage.h"

namespace app {

using namespace engine;

void AutoPlayer::Update() {
    // Choices and deaths are answered even while the run is paused (frame time 0).
    if (lost && revive && lost()) {
        const int t = static_cast<int>(world().time().time);
        // Minutes and zero-padded seconds: 125 becomes "2:05".
        std::string when = std::to_string(t / 60) + ":" + (t % 60 < 10 ? "0" : "") + std::to_string(t % 60);
        log::Info("autoplay: the hero fell at game time " + when);
        s_fallTimes += (s_fallTimes.empty() ? "" : " ") + when;
        revive();
        ++s_falls;
        return;
    }
    if (choicePending && decide && choicePending()) {
        decide();
        ++m_decisions;
        return;
    }
    // Unscaled time keeps the planning interval independent of the game's time scale.
    m_thinkTimer -= world().time().unscaledDeltaTime;
    // Without a hero the timer stays expired, so planning starts on the first frame that has one.
    if (m_thinkTimer > 0 || !hero) return;
    m_thinkTimer = def.thinkSeconds;
    const Vec2 wish = Steer(hero->transform.Position().xy());
    Press(static_cast<int>(wish.x), static_cast<int>(wish.y));
}

void AutoPlayer::Press(int x, int y) {
    // Steer compares candidates with this pair to favour keeping the current direction.
    m_x = x, m_y = y;
    if (auto* input = world().Service<Input>()) input->SetVirtualAxes(x, y);
}

void AttachAutoPlayer(World& world, const content::RunControls& controls) {
    auto* player = world.CreateObject("AutoPlayer")->Add<AutoPlayer>();
    player->hero = controls.hero;
    player->choicePending = controls.choicePending;
    player->decide = controls.decide;
    player->lost = controls.lost;
    player->revive = controls.revive;
}

std::string DescribeAutoplay(const World& world) {
    const Entity* go = world.Find("AutoPlayer");
    const AutoPlayer* player = go ? go->Get<AutoPlayer>() : nullptr;
    if (!player) return {};
    std::string text = "falls " + std::to_string(AutoPlayer::Falls());
    if (AutoPlayer::Falls() > 0) text += " (game time " + AutoPlayer::FallTimes() + ")";
    return text;
}

} // namespace app
