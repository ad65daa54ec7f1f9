#pragma once
// The orthographic follow camera: its object moves to the target after every frame's updates.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

class Entity;

/// The first enabled CameraFollow of a world is the main camera the render system draws through.
/// Its object's world position is the view centre.
class CameraFollow : public Behaviour<CameraFollow> {
  public:
    Ref<Entity> target;            ///< followed object; empty: the camera stays where it is
    float orthographicSize = 5.0f; ///< half the view height in world units
    Vec2 offset;                   ///< added to the target's position
    float smoothing = 0.0f;        ///< 0 snaps each frame; > 0 eases in at this rate (1/s, game time)

    /// Moves the camera object onto the target (frame step 7).
    void AfterFrame() override;
    void OnActivate() override { RenderRegistry<CameraFollow>::Add(this); }
    void OnDeactivate() override { RenderRegistry<CameraFollow>::Remove(this); }
    ~CameraFollow() override { RenderRegistry<CameraFollow>::Remove(this); }

    /// This camera for a viewport of the given pixel size.
    Camera2D View(int viewportWidth, int viewportHeight) const;

    /// The main camera of `world`, or null.
    static CameraFollow* Main(const World& world);

  private:
    friend class RenderRegistry<CameraFollow>;
    RegistrySlot& Slot() { return m_slot; }
    RegistrySlot m_slot;
};

} // namespace engine
