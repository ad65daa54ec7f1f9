#pragma once
// The map choice: stores "SelectMap" and loads the run scene, the next one in build order.
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class SelectMap : public engine::Behaviour<SelectMap> {
  public:
    /// "SelectMap" = 1, then the run scene.
    void SelectMapDungeon();
    /// "SelectMap" = 2, then the run scene.
    void SelectMapJungle();

    bool CallOperation(std::string_view name) override;

  private:
    void Choose(int map);
};

} // namespace game
