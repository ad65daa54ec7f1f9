#include "engine/ui/Gradient.h"

#include "engine/render/RenderTypes.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (colorKeys.empty()) return Color::White();
    t = math::Clamp01(t);
    // The nearest key at or before t and the nearest after it; unsorted keys need no sorting pass.
    const GradientColorKey* below = nullptr;
    const GradientColorKey* above = nullptr;
    for (const GradientColorKey& key : colorKeys) {
        if (key.time <= t) {
            if (!below || key.time >= below->time) below = &key;
        } else if (!above || key.time < above->time) {
            above = &key;
        }
    }
    if (!below) return above->color;
    if (!above) return below->color;
    const float span = above->time - below->time;
    return Mix(below->color, above->color, span > 0 ? (t - below->time) / span : 0.0f);
}

} // namespace engine
