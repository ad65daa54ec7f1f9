#pragma once
// Gives a header another place and size while its canvas is narrow (a phone held upright): a title
// that sits between the corner plates on a wide window drops under them there, where it would
// otherwise shrink to a sliver or run under a plate.
#include "engine/core/Entity.h"
#include "engine/core/Math.h"

namespace content::ui {

class NarrowPlace : public engine::Behaviour<NarrowPlace> {
  public:
    /// Canvas width (reference units) under which the narrow place holds.
    float below = 900;
    /// The rect's anchored position and size delta there; its anchors stay.
    engine::Vec2 position{0, 0};
    engine::Vec2 sizeDelta{0, 0};

    void OnActivate() override { Place(); }
    void Update() override { Place(); }

  private:
    void Place();
    bool m_kept = false;
    engine::Vec2 m_widePosition{0, 0};
    engine::Vec2 m_wideSizeDelta{0, 0};
};

} // namespace content::ui
