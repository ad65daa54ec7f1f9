#pragma once
// When the window loses the focus (and the player left that on): a running run opens its pause
// menu, and the game falls silent until the focus comes back. Only the player resumes the run.
#include <array>

#include "engine/core/Entity.h"

namespace game {

class GUI_Manager;

class FocusPause : public engine::Behaviour<FocusPause> {
  public:
    /// The run's pause menu; empty in the menu scene (silence only).
    engine::Ref<GUI_Manager> gui;

    void Update() override;
    bool Silenced() const { return m_silenced[0] || m_silenced[1]; }

  private:
    /// The channels this component muted (music, effects), to unmute only those.
    std::array<bool, 2> m_silenced{};
    void Silence(bool on);
};

} // namespace game
