#pragma once
// The motion of a floating number: its text (the first child) jumps off the spot it was taken at,
// hangs there to be read and fades out over `seconds`. A plain per-frame fade, so that a pooled
// number costs no animator of its own.
#include "engine/core/Entity.h"

namespace engine {
class TextMesh;
}

namespace game {

class NumberRise : public engine::Behaviour<NumberRise> {
  public:
    /// Seconds of the whole motion (the number's display time).
    float seconds = 0.7f;
    /// World units the text climbs.
    float rise = 0.9f;
    /// Widest sideways offset, world units: numbers of quick hits on one enemy do not stack.
    float jitter = 0.35f;

    void OnActivate() override;
    void Update() override;

  private:
    void Pose(float t);
    engine::Transform* Text();
    float m_age = 0;
    float m_side = 0;
};

} // namespace game
