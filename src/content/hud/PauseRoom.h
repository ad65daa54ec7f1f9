#pragma once
// Keeps the pause window clear of the side panel open beside it. On a narrow window (4:3 and
// squarer) the canvas is too narrow for a side panel and the centred pause window side by side, and
// the panel would cover the pause window's own buttons; the window steps aside instead, as far as
// the canvas allows. On a window held upright even that is not enough, and the two stack: the panel
// rises to the top, the pause window goes under it.
#include <vector>

#include "engine/core/Entity.h"
#include "engine/render/RenderTypes.h"

namespace content {

class PauseRoom : public engine::Behaviour<PauseRoom> {
  public:
    /// The pause window, centred on the canvas until a side panel needs the room.
    engine::Ref<engine::Entity> window;
    /// The side panels that open beside it (left or right of the canvas's centre).
    std::vector<engine::Ref<engine::Entity>> sidePanels;
    /// Canvas units kept between the window and a panel, and between the window and the canvas edge.
    float gap = 12;

    void OnActivate() override { MakeRoom(); }
    void Update() override { MakeRoom(); }

    /// Window pixels the window moves down and the open panel up so that they stack, or 0 when
    /// they stand side by side or the canvas is too short for both.
    struct Stack {
        float drop = 0, lift = 0;
        size_t panel = 0;
    };

  private:
    void MakeRoom();
    Stack StackFor(const engine::RectF& centred, float shift, float pad) const;
    float m_shift = 0;          ///< canvas units the window stands off its centred place
    float m_drop = 0;           ///< canvas units the window stands below it
    std::vector<float> m_lifts; ///< canvas units each panel stands above its own place
};

} // namespace content
