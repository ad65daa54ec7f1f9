#pragma once
// Advances every active Animator at frame step 6 with game-time dt. Add it to the world before the
// TweenSystem so animators run first, as the frame order has it. Animators join in OnActivate and
// leave in OnDeactivate (no scene scans); one enabled during the pass (by an event) starts next
// frame, one disabled or destroyed during it is skipped. At time scale 0 nothing advances.
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace engine {

class Animator;
class World;

class AnimatorSystem : public System {
  public:
    /// Joins `world`'s frame and publishes itself as its AnimatorSystem service. Destroy it before
    /// the world.
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Animate(World& world, float dt) override;

    /// Whether the world is ever drawn; false skips every picture track (a headless run without a
    /// screenshot). Default true.
    void SetDrawing(bool drawing) { m_drawing = drawing; }
    bool Drawing() const { return m_drawing; }

    /// Animators registered (active and enabled ones).
    size_t Count() const { return m_entries.size() - m_holes; }

    // ---- for Animator ----
    void Register(Animator& animator);
    void Unregister(Animator& animator);

  private:
    struct Entry {
        Animator* animator = nullptr;
        HandleId id; // checked before use, so a stale entry never touches freed memory
    };
    void Compact();

    World* m_world;
    std::vector<Entry> m_entries;
    size_t m_holes = 0;
    bool m_drawing = true;
};

} // namespace engine
