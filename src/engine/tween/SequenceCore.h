#pragma once
// A timeline of tweens and callbacks. Children are placed when added and evaluated from the
// sequence's own time; callbacks and child completions fire in timeline order even when one frame
// crosses several of them. Children and callbacks fire while the timeline plays forwards (every
// restart loop, the forward half of every yoyo loop); played backwards, children only rewind.
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
  public:
    struct Item {
        std::shared_ptr<TweenCore> node; // null for a callback
        std::function<void()> callback;
        double at = 0;    // start on the sequence's timeline, seconds
        double total = 0; // the child's own length, delay and loops included
        double last = 0;  // local time last rendered
        bool touched = false;
        bool done = false; // completion fired in the current pass
    };

    double LoopLength() const override { return m_length; }
    void Render(double t) override;

    /// Places `node` at `at` seconds. False (and nothing changes) when it cannot be nested: already
    /// started, already in a sequence, this sequence or one enclosing it, or this sequence started.
    bool Add(std::shared_ptr<TweenCore> node, double at);
    bool AddCallback(std::function<void()> fn, double at);
    /// Extends the timeline to at least `length` seconds (intervals).
    bool Extend(double length);
    /// Where Append puts the next child, and where Join puts it.
    double End() const { return m_length; }
    double LastStart() const { return m_lastStart; }

  private:
    bool CanChange(const char* what) const;
    void Prepare();
    void WalkTo(long long loop, double raw);
    void WrapForward();
    void WrapBackward();
    void PlaySegment(double fromRaw, double toRaw);
    void RenderAt(double pos, bool forward, bool fire);
    double Position(double raw) const { return Mirrored() ? m_length - raw : raw; }
    bool Mirrored() const { return loopType == LoopType::Yoyo && (m_loop & 1); }

    std::vector<Item> m_items;
    std::vector<double> m_marks;
    double m_length = 0;
    double m_lastStart = 0;
    long long m_loop = 0; // the loop being played
    double m_raw = 0;     // time into it, seconds, before the yoyo mirror
};

} // namespace engine::detail
