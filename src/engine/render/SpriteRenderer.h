#pragma once
// Draws a look at its object's world 2D transform (mirroring included), tinted and sorted.

#include "engine/core/Component.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

/// A sprite on a scene object. Fields may change at any time; the next rendered frame shows them.
/// Only enabled renderers on active objects draw.
class SpriteRenderer : public Behaviour<SpriteRenderer> {
  public:
    LookId look = kNoLook;        ///< what to draw (TextureAtlas::Find / Register); kNoLook draws nothing
    Color color = Color::White(); ///< tint multiplied over the look; alpha fades it
    bool flipX = false;           ///< mirror about the look's pivot without touching the transform
    int sortingOrder = 0;         ///< lower draws first (behind)

    void OnActivate() override { RenderRegistry<SpriteRenderer>::Add(this); }
    void OnDeactivate() override { RenderRegistry<SpriteRenderer>::Remove(this); }
    ~SpriteRenderer() override { RenderRegistry<SpriteRenderer>::Remove(this); }

  private:
    friend class RenderRegistry<SpriteRenderer>;
    RegistrySlot& Slot() { return m_slot; }
    RegistrySlot m_slot;
};

} // namespace engine
