#pragma once
// Lays out the active children of its object in a row: the level-up cards side by side in the order
// the draw offered them, or the in-run skill icons in the order they appeared. Runs after every frame,
// paused or not, so cards shown by a level-up are in place before the menu is drawn.
#include <vector>

#include "engine/core/Entity.h"

namespace game {

class LevelSystem;

class CardRow : public engine::Behaviour<CardRow> {
  public:
    enum class Align { Left, Centre, Right };

    /// Reference px from one child's centre to the next.
    float step = 320;
    Align align = Align::Centre;
    /// When set, its offered cards come first, in draw order (the rest follow in hierarchy order).
    engine::Ref<LevelSystem> levels;

    void AfterFrame() override;

  private:
    void Collect(std::vector<engine::Entity*>& out);
    engine::Runtime<std::vector<engine::Ref<engine::Entity>>> m_order;
    engine::Runtime<std::vector<engine::Entity*>> m_scratch;
};

} // namespace game
