#pragma once
// Shrinks a fixed-size panel evenly until it fits its canvas. The canvas keeps the reference height
// on wide windows but loses width on 4:3 ones (and height on very wide ones), where a window laid out
// for 16:9 would run off the screen with its edge buttons.
#include "engine/core/Entity.h"

namespace content::ui {

class FitCanvas : public engine::Behaviour<FitCanvas> {
  public:
    /// Canvas units kept free on every side.
    float margin = 12;

    void OnActivate() override { Fit(); }
    void Update() override { Fit(); }

  private:
    void Fit();
};

} // namespace content::ui
