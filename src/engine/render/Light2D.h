#pragma once
// A 2D light: the scene's global light (the base colour everything gets) or a point light.

#include "engine/core/Component.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

enum class Light2DType { Global, Point };

/// Lights multiply over the drawn world (white global light = unlit). With several global lights the
/// one enabled first wins. Point lights sit at their object's world position.
class Light2D : public Behaviour<Light2D> {
  public:
    Light2DType lightType = Light2DType::Point;
    Color color = Color::White();
    float intensity = 1.0f; ///< multiplies the colour
    float radius = 3.0f;    ///< world units the point light reaches, scaled by the object's scale

    void OnActivate() override { RenderRegistry<Light2D>::Add(this); }
    void OnDeactivate() override { RenderRegistry<Light2D>::Remove(this); }
    ~Light2D() override { RenderRegistry<Light2D>::Remove(this); }

  private:
    friend class RenderRegistry<Light2D>;
    RegistrySlot& Slot() { return m_slot; }
    RegistrySlot m_slot;
};

} // namespace engine
