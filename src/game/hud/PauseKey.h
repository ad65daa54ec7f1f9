#pragma once
// Escape, Android's back key or a pad's B opens the pause menu during play and closes it again.
// An open side panel (stats, inventory, magic book, settings) is closed first. Other pausing panels
// (cards, loss, run complete) keep the key to themselves.
#include "engine/core/Entity.h"

namespace game {

class GUI_Manager;

class PauseKey : public engine::Behaviour<PauseKey> {
  public:
    engine::Ref<GUI_Manager> gui;

    void Update() override;

  private:
    bool m_listOpen = false;
};

} // namespace game
