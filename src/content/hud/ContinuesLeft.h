#pragma once
// The loss panel's line with the continues this run has left, so the player knows before choosing.
#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {
class ADSManager;
}

namespace content {

class ContinuesLeft : public engine::Behaviour<ContinuesLeft> {
  public:
    engine::Ref<game::ADSManager> ads;
    engine::Ref<engine::UiText> label;

    /// Written as the panel opens, so its first picture is already right.
    void OnActivate() override { Show(); }
    void Update() override { Show(); }

    static std::string Text(int left);

  private:
    void Show();
};

} // namespace content
