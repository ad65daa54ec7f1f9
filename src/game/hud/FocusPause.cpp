/*
 * Polls the input service for focus changes. Losing the focus mutes music and effects and opens
 * the pause menu of a running game; regaining it lifts those mutes but leaves the menu open.
 */
#include "game/hud/FocusPause.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/hud/GUI_Manager.h"
#include "game/meta/Comfort.h"

namespace game {

void FocusPause::Update() {
    const auto* input = world().Service<engine::Input>();
    if (!input) return;
    // Handled before the setting is checked, so sound returns even if pauseOnFocusLoss was
    // switched off in the meantime.
    if (input->FocusGained()) Silence(false);
    if (!input->FocusLost() || !Comfort::Of(world()).pauseOnFocusLoss) return;
    Silence(true);
    GUI_Manager* g = gui.Get();
    const engine::Entity* pause = g ? g->Pause.Get() : nullptr;
    // Time scale 0 is another pause (cards, loss, results): it holds already.
    if (g && pause && !pause->IsSelfActive() && engine::Time::TimeScale() > 0) g->ActivePauseMenu();
}

void FocusPause::Silence(bool on) {
    auto* audio = world().Service<engine::AudioSystem>();
    if (!audio) return;
    const engine::AudioChannel channels[] = {engine::AudioChannel::Music, engine::AudioChannel::Effects};
    for (size_t i = 0; i < 2; ++i) {
        // A channel that is already muted is not marked, so the return of the focus leaves it
        // muted.
        if (on && !audio->IsMuted(channels[i])) {
            audio->SetMuted(channels[i], true);
            m_silenced[i] = true;
        } else if (!on && m_silenced[i]) {
            audio->SetMuted(channels[i], false);
            m_silenced[i] = false;
        }
    }
}

} // namespace game
