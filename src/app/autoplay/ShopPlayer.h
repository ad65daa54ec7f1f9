#pragma once
// The built-in player's visit to the menu (--autoplay-shop): it buys power-ups, the cheapest
// affordable level first, until the gold runs short, then plays the chosen map again.
#include "content/meta/MenuControls.h"
#include "engine/core/Entity.h"

namespace app {

class ShopPlayer : public engine::Behaviour<ShopPlayer> {
  public:
    content::MenuControls controls;
    void Update() override;
    /// Buys until nothing affordable is left; returns the number of levels bought.
    int SpendGold();

  private:
    int m_frames = 0;
};

/// Puts a shopper into a menu scene.
void AttachShopPlayer(engine::World& world, const content::MenuControls& controls);

} // namespace app
