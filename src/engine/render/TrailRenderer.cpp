/*
 * Feeds the object's position into its trail, copying the public settings over first so that
 * changes apply to the same sample.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Entity.h"

namespace engine {

void TrailRenderer::OnActivate() {
    m_trail->Clear();
    RenderRegistry<TrailRenderer>::Add(this);
}

void TrailRenderer::Sample(float now) {
    Trail& trail = m_trail.value;
    trail.style = style;
    trail.emitting = emitting;
    trail.widthMultiplier = widthMultiplier;
    trail.Update(transform().Position().xy(), now);
}

} // namespace engine
