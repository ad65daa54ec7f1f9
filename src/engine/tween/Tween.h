#pragma once
// Handles to tweens and sequences. A handle is weak: once its tween has finished or died every
// call on it does nothing, so keeping one around (to kill the tween later) is always safe.
//
// Options are set right after creation, before the tween's first step (frame step 6). A tween
// going into a sequence must be configured before it is added: the sequence places it by its length.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Entity;

namespace detail {
class TweenCore;
}

/// What a looping tween does at the end of each loop.
enum class LoopType {
    Restart, ///< jumps back to the start values
    Yoyo,    ///< plays back to the start, then forward again
};

/// The part shared by Tween and Sequence handles.
class TweenHandle {
  public:
    TweenHandle() = default;

    /// True while the tween can still play: not finished, not killed, its object alive and active.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Stops it where it is; OnComplete does not run. With `complete`, a tween playing on its own
    /// first jumps to its end and runs OnComplete (one looping forever, or inside a sequence, is
    /// just killed).
    void Kill(bool complete = false);
    /// Game seconds played so far, delay included (tweens playing on their own).
    float Elapsed() const;
    /// Delay plus every loop, seconds; -1 when it loops forever.
    float Duration() const;

  protected:
    explicit TweenHandle(const std::shared_ptr<detail::TweenCore>& core) : m_core(core) {}
    std::shared_ptr<detail::TweenCore> Lock() const { return m_core.lock(); }
    void SetDelayImpl(float seconds) const;
    void SetLoopsImpl(int count, LoopType type) const;
    void OnCompleteImpl(std::function<void()> fn) const;
    void SetLinkImpl(Entity* obj) const;
    void SetIgnoreTimeScaleImpl(bool ignore) const;

    std::weak_ptr<detail::TweenCore> m_core;
    friend class Sequence;
    friend class Tweens;
};

/// A single tween (Tweens::Move, Jump, Scale, PunchScale, To...).
class Tween : public TweenHandle {
  public:
    Tween() = default;
    /// Curve of its progress (default OutQuad; PunchScale defaults to Linear).
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    /// Game seconds to wait before starting; start values are read when the wait is over.
    Tween& SetDelay(float seconds);
    /// `count` loops (-1: forever), each restarting or going back and forth.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs once after the last loop (not when killed). May start tweens, destroy objects, etc.
    Tween& OnComplete(std::function<void()> fn);
    /// Ties its life to `obj`: it dies when `obj` is deactivated or destroyed. Tweens made on an
    /// object are already tied to it; link a To tween to the object whose fields its setter writes.
    Tween& SetLink(Entity* obj);
    /// Plays in real time, also while the time scale is 0 (pause screens).
    Tween& SetIgnoreTimeScale(bool ignore = true);

  private:
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : TweenHandle(core) {}
    friend class Tweens;
};

/// A timeline of tweens and callbacks (Tweens::NewSequence). Fill it right after creating it: it
/// cannot change once it has started playing. Tweens added to it stop playing on their own.
class Sequence : public TweenHandle {
  public:
    Sequence() = default;
    /// Adds `tween` at the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    /// Adds `tween` at the start of the previously added tween or callback, to play alongside it.
    Sequence& Join(const TweenHandle& tween);
    /// Adds `tween` at `atSeconds` from the start of the sequence.
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    /// Calls `fn` when playback reaches the current end of the timeline.
    Sequence& AppendCallback(std::function<void()> fn);
    /// Calls `fn` when playback reaches `atSeconds`.
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);

    Sequence& SetDelay(float seconds);
    /// Loops of the whole sequence; a restart loop first rewinds every child to its start values.
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart);
    Sequence& OnComplete(std::function<void()> fn);
    Sequence& SetLink(Entity* obj);
    Sequence& SetIgnoreTimeScale(bool ignore = true);

  private:
    explicit Sequence(const std::shared_ptr<detail::TweenCore>& core) : TweenHandle(core) {}
    friend class Tweens;
};

} // namespace engine
