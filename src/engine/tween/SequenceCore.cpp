/*
 * Builds a timeline of child tweens, callbacks and gaps, then plays it at whatever time Render is
 * given. Render turns the time into a loop number and a raw position, WalkTo crosses loop
 * boundaries, PlaySegment splits each stretch at item starts and ends, and RenderAt updates the
 * children at one such point. m_loop and m_raw remember where playback stands, so moves in either
 * direction continue from there.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {
// Far more loops than any frame can cross; beyond it the timeline skips ahead keeping parity.
constexpr long long kMaxWrapsPerRender = 4096;
} // namespace

// The first Render sets begun and sorts m_items, and from then on the items carry playback state,
// so later additions are refused.
bool SequenceCore::CanChange(const char* what) const {
    if (!begun) return true;
    assert(!"sequences cannot change once they have started");
    log::WarnOnce(std::string("tween.seq.started.") + what,
                  std::string("Sequence::") + what + " ignored: the sequence already started");
    return false;
}

bool SequenceCore::Add(std::shared_ptr<TweenCore> node, double at) {
    if (!CanChange("Append")) return false;
    if (!node) {
        log::WarnOnce("tween.seq.empty", "Sequence: an empty tween handle was not added");
        return false;
    }
    bool ancestor = false;
    // Walks up the parents, this sequence included, so a sequence can never end up inside itself.
    for (const TweenCore* p = this; p; p = p->parent)
        ancestor |= p == node.get();
    if (ancestor || node->parent || node->begun || node->killed || node->finished) {
        assert(!"this tween cannot be added to a sequence");
        log::WarnOnce("tween.seq.add",
                      "Sequence: a tween that started, finished or is nested already was not added");
        return false;
    }
    if (node->Infinite()) {
        log::WarnOnce("tween.seq.infinite", "Sequence: a tween looping forever was added; it plays one loop");
        // Must come before TotalLength is read below, since the item needs a finite length.
        node->loops = 1;
    }
    at = std::max(0.0, at);
    node->parent = this;
    Item item;
    item.at = at;
    // The length is copied once; the timeline keeps using this value for the child's end.
    item.total = node->TotalLength();
    item.node = std::move(node);
    // A child at 2 with length 3 stretches the sequence to 5; one that ends earlier leaves the
    // length alone.
    m_length = std::max(m_length, at + item.total);
    m_lastStart = at;
    m_items.push_back(std::move(item));
    return true;
}

bool SequenceCore::AddCallback(std::function<void()> fn, double at) {
    if (!CanChange("AppendCallback")) return false;
    Item item;
    item.at = std::max(0.0, at);
    item.callback = std::move(fn);
    m_length = std::max(m_length, item.at);
    m_lastStart = item.at;
    m_items.push_back(std::move(item));
    return true;
}

bool SequenceCore::Extend(double length) {
    if (!CanChange("AppendInterval")) return false;
    m_length = std::max(m_length, length);
    return true;
}

void SequenceCore::Prepare() {
    // Timeline order; children starting together keep the order they were added in.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item& a, const Item& b) { return a.at < b.at; });
    m_loop = 0;
    m_raw = 0;
}

void SequenceCore::Render(double t) {
    if (t < delay) {
        // Time moved back into the delay after playback began, so the children are rewound to the
        // start.
        if (begun) WalkTo(0, 0);
        return;
    }
    if (!begun) {
        begun = true;
        Prepare();
    }
    double local = t - delay;
    long long loop = 0;
    double raw = 0;
    if (m_length > 0) {
        // With delay 1, length 2 and t 6, local is 5: two full loops have passed, so loop is 2 and
        // raw is 1.
        double n = std::floor(local / m_length);
        // Past the last loop, playback holds at its end: 3 loops of length 2 at local 6 give loop
        // 2 and raw 2, not the start of a fourth loop. Negative loops never stop here.
        if (loops >= 0 && n >= LoopCount()) {
            loop = LoopCount() - 1;
            raw = m_length;
        } else {
            loop = static_cast<long long>(n);
            raw = std::clamp(local - n * m_length, 0.0, m_length);
        }
    }
    atEnd = t >= TotalLength();
    WalkTo(loop, raw);
}

void SequenceCore::WalkTo(long long loop, double raw) {
    if (loop - m_loop > kMaxWrapsPerRender) {
        // Stopping two loops short keeps odd and even loops matched: a jump from 0 to 10000
        // resumes at 9998 and plays the last two boundaries normally.
        m_loop = loop - 2;
        m_raw = 0;
    }
    for (long long guard = 0; !Dead() && guard <= 2 * kMaxWrapsPerRender; ++guard) {
        if (m_loop == loop) {
            PlaySegment(m_raw, raw);
            return;
        }
        if (m_loop < loop) {
            PlaySegment(m_raw, m_length);
            // Callbacks fired by the segment may have killed the sequence, so it is checked before
            // the loop state changes.
            if (Dead()) return;
            WrapForward();
        } else {
            PlaySegment(m_raw, 0);
            if (Dead()) return;
            WrapBackward();
        }
    }
}

void SequenceCore::WrapForward() {
    ++m_loop;
    m_raw = 0;
    for (Item& it : m_items)
        it.done = false;
    // Renders the start in reverse order without firing, which puts children that already played
    // back to their beginning before the next loop.
    if (loopType == LoopType::Restart) RenderAt(0, false, false);
}

void SequenceCore::WrapBackward() {
    --m_loop;
    m_raw = m_length;
    // The mirror case: children are put at their end state silently, ready to be played backwards.
    if (loopType == LoopType::Restart) RenderAt(m_length, true, false);
    double pos = Position(m_raw);
    // Items ending at or before this position count as completed, so they fire again only after
    // playback has gone back past their end.
    for (Item& it : m_items)
        it.done = it.touched && pos >= it.at + it.total;
}

void SequenceCore::PlaySegment(double fromRaw, double toRaw) {
    double a = Position(fromRaw), b = Position(toRaw);
    // An empty stretch counts as forward unless mirrored. Without that, a first render at 0 would
    // start nothing, because RenderAt starts items only when going forward.
    bool forward = b > a || (b == a && !Mirrored());
    m_marks.clear();
    double lo = std::min(a, b), hi = std::max(a, b);
    for (const Item& it : m_items) {
        // A long step must not jump over a start or an end. With children at 0 to 1 and 1 to 3, a
        // step from 0.5 to 2 renders at 1 first, finishing one child and starting the other, and
        // then at 2.
        if (it.at > lo && it.at < hi) m_marks.push_back(it.at);
        double end = it.at + it.total;
        if (end > lo && end < hi) m_marks.push_back(end);
    }
    if (forward)
        std::sort(m_marks.begin(), m_marks.end());
    else
        std::sort(m_marks.begin(), m_marks.end(), std::greater<>());
    m_marks.erase(std::unique(m_marks.begin(), m_marks.end()), m_marks.end());
    // Callbacks cannot change this sequence, so the marks stay valid while rendering them.
    for (size_t i = 0; i < m_marks.size(); ++i) {
        RenderAt(m_marks[i], forward, true);
        if (Dead()) return;
    }
    // The marks exclude both ends of the stretch, so the destination gets its own render, even
    // when there are no marks.
    RenderAt(b, forward, true);
    m_raw = toRaw;
}

void SequenceCore::RenderAt(double pos, bool forward, bool fire) {
    ++busy;
    size_t n = m_items.size();
    for (size_t k = 0; k < n && !Dead(); ++k) {
        // Going backward visits later items first, so where children share a property the earliest
        // one has the last word.
        Item& it = m_items[forward ? k : n - 1 - k];
        TweenCore* node = it.node.get();
        if (node && node->killed) continue;
        // An item first starts when forward playback reaches it. Once touched, it is also rendered
        // before its start, held at local 0.
        if (!it.touched && (!forward || pos < it.at)) continue;
        if (node && !node->LinkAlive()) {
            node->killed = true; // dies with its object; the rest of the timeline plays on
            continue;
        }
        double local = std::clamp(pos - it.at, 0.0, it.total);
        // A child whose local time has not changed is not rendered again, so finished children
        // stop writing their property.
        if (!it.touched || local != it.last) {
            it.touched = true;
            it.last = local;
            if (node) node->Render(local);
            // Leaves by break so that busy is still decremented below.
            if (Dead()) break;
        }
        // Moving back before the end rearms the item, so completion fires again on the next
        // forward pass.
        if (pos < it.at || local < it.total) {
            // Completion fires once per pass, only going forward and never during the silent
            // renders made at loop wraps.
            it.done = false;
        } else if (forward && fire && !it.done && !(node && node->killed)) {
            it.done = true;
            if (node)
                node->FireComplete();
            else
                CallGuarded(it.callback, "sequence callback");
        }
    }
    --busy;
}

} // namespace engine::detail
