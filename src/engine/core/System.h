#pragma once

namespace engine {

class World;

/// An engine module that joins the frame at fixed points (physics, animation, rendering, input).
/// Systems are owned by whoever creates them and must outlive their registration.
class System {
  public:
    virtual ~System() = default;
    /// Frame step 1: platform events and input.
    virtual void BeginFrame(World&) {}
    /// Inside each physics step, after every PhysicsStep: step the simulation, dispatch contacts.
    virtual void PhysicsStep(World&, float) {}
    /// Frame step 6: animators, tweens (game-time dt).
    virtual void Animate(World&, float) {}
    /// Frame step 8, after destructions: drop references to what went away.
    virtual void EndFrame(World&) {}
    /// Frame step 9.
    virtual void Render(World&) {}
    /// Before the scene's objects are destroyed by a scene load.
    virtual void SceneUnloading(World&) {}
};

} // namespace engine
