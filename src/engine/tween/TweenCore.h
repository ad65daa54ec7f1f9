#pragma once
// What sits behind Tween and Sequence handles. Content code uses Tweens.h; this header is for the
// tween module itself.
//
// Every node is evaluated from a time on its own timeline ("local time", delay included), so a
// sequence can move its children forward, back to the start for a restart loop, or backwards for a
// yoyo. A node is owned by the TweenSystem (top level) or by its sequence; handles only watch it.
#include <functional>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem;

namespace detail {

/// Tweens writing the same thing on one object replace each other: the most recently started decides.
enum class TweenChannel : uint8_t { None, Position, Scale };

class TweenCore : public std::enable_shared_from_this<TweenCore> {
  public:
    virtual ~TweenCore() = default;

    // ---- options (set before the node starts) ----
    TweenSystem* system = nullptr;
    float delay = 0;
    int loops = 1; // negative: forever
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    Ref<Entity> link; // the node dies when this object is deactivated or destroyed
    bool linked = false;
    bool ignoreTimeScale = false;

    // ---- state ----
    bool killed = false;
    bool finished = false;
    bool begun = false;          // start values captured
    bool atEnd = false;          // last evaluated at the end of its timeline
    TweenCore* parent = nullptr; // the sequence that owns it, if any
    double elapsed = 0;          // top level only
    int busy = 0;                // inside its own evaluation (callbacks may run)

    /// One loop, seconds.
    virtual double LoopLength() const = 0;
    /// Delay plus every loop, seconds; infinite when it loops forever.
    double TotalLength() const;
    bool Infinite() const { return loops < 0 && LoopLength() > 0; }
    int LoopCount() const { return loops == 0 ? 1 : loops; }
    bool LinkAlive() const;
    /// Killed itself, or inside a sequence that is.
    bool Dead() const { return killed || (parent && parent->Dead()); }
    bool Running() const { return begun && !atEnd && !killed && !finished; }

    /// Sets the state at local time `t` in [0, TotalLength()].
    virtual void Render(double t) = 0;
    /// Top level: plays `dt` more seconds. True when the node is done (finished or killed).
    bool Step(double dt);
    /// Jumps a top-level node to its end and completes it; anything else is just killed.
    void Complete();
    /// Runs the completion callback, keeping its exceptions inside.
    void FireComplete();
};

/// A tween of one value over `duration`, eased.
class PropertyTween : public TweenCore {
  public:
    float duration = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    TweenChannel channel = TweenChannel::None;
    /// A replaced punch snaps back to rest first, so overlapping punches never drift the scale.
    bool snapWhenReplaced = false;

    double LoopLength() const override { return duration > 0 ? duration : 0; }
    void Render(double t) override;
    /// Moves to the end of its timeline without callbacks.
    void Snap();

  protected:
    /// Captures start values; called once, when the delay is over.
    virtual void Begin() = 0;
    /// `raw` is the loop's linear progress in [0, 1], `eased` the eased one.
    virtual void Apply(float raw, float eased) = 0;
};

/// `a + (b - a) * t`, unclamped (Back curves overshoot), exact at t == 1.
template <class T> T LerpUnclamped(const T& a, const T& b, float t);
template <> inline float LerpUnclamped(const float& a, const float& b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
template <> inline Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
template <> inline Color LerpUnclamped(const Color& a, const Color& b, float t) {
    if (t == 1) return b;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Runs a user callback; an exception is logged and swallowed so no exception crosses the frame.
void CallGuarded(const std::function<void()>& fn, const char* what);

} // namespace detail
} // namespace engine
