#pragma once
// Starting tweens:
//   Tweens::Move(go, target, 0.5f).SetEase(Ease::Linear).OnComplete([] { ... });
//   Tweens::NewSequence().Append(Tweens::Scale(go, 1.2f, 0.1f)).AppendCallback(fire).SetLoops(2);
// Tweens on an object are tied to it and die with it. A new Move, MoveBy or Jump on an object stops
// the one moving it when it starts ("the most recently started movement decides"); Scale and
// PunchScale do the same for the scale, and a punch stopped that way first returns to its rest scale.
// A zero duration lands on the end value at the first step. Everything needs a TweenSystem on the
// object's world (or, for To and NewSequence, on World::Current()); without one the handle is empty.
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Entity;

class Tweens {
  public:
    /// To a world position over `duration` game seconds.
    static Tween Move(Entity* target, Vec3 worldPosition, float duration);
    /// By a world-space offset from wherever the object is when the tween starts.
    static Tween MoveBy(Entity* target, Vec3 offset, float duration);
    /// To a world position in `jumps` hops peaking `height` world units above the straight path
    /// (along world y), each hop at its mid-time; lands exactly on `worldPosition`.
    static Tween Jump(Entity* target, Vec3 worldPosition, float height, int jumps, float duration);
    /// To a local scale.
    static Tween Scale(Entity* target, Vec3 localScale, float duration);
    static Tween Scale(Entity* target, float uniformScale, float duration) {
        return Scale(target, Vec3{uniformScale, uniformScale, uniformScale}, duration);
    }
    /// Kicks the local scale by `punch` and swings back `vibrato` times, ending exactly at the start
    /// scale. `elasticity` in [0, 1] weighs the swings past the start. Linear by default.
    static Tween PunchScale(Entity* target, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    /// Any float, Vec3 or Color value: `getter` is read when the tween starts, `setter` gets every
    /// step's value. Not tied to an object: SetLink it to the one its setter writes into.
    template <class Get, class Set, class T>
    static Tween To(Get&& getter, Set&& setter, T end, float duration) {
        if constexpr (std::is_arithmetic_v<T>) {
            return ToValue(std::function<float()>(std::forward<Get>(getter)),
                           std::function<void(float)>(std::forward<Set>(setter)), static_cast<float>(end),
                           duration);
        } else {
            static_assert(std::is_same_v<T, Vec3> || std::is_same_v<T, Color>,
                          "To tweens float, Vec3 or Color");
            return ToValue(std::function<T()>(std::forward<Get>(getter)),
                           std::function<void(T)>(std::forward<Set>(setter)), end, duration);
        }
    }

    /// An empty sequence on the current world, to fill at once.
    static Sequence NewSequence();

    /// Kills the tweens playing on their own tied to `target`; returns how many.
    static int Kill(Entity* target, bool complete = false);

  private:
    static Tween ToValue(std::function<float()> get, std::function<void(float)> set, float end,
                         float duration);
    static Tween ToValue(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    static Tween ToValue(std::function<Color()> get, std::function<void(Color)> set, Color end,
                         float duration);
};

} // namespace engine
