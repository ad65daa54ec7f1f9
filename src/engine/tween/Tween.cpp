/*
 * Forwards handle calls to the node behind them. Each call locks the weak pointer for its own
 * duration and has no effect, or returns false or 0, when the node is gone. Option setters write
 * straight into the node's fields, and the chained forms return the same handle. Sequence calls
 * also need the node to be a SequenceCore, which places children on the timeline.
 */
#include "engine/tween/Tween.h"

#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
// Null for an expired handle as well as for a node of another type, so one test at the call site
// covers both.
std::shared_ptr<detail::SequenceCore> AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return std::dynamic_pointer_cast<detail::SequenceCore>(core);
}
} // namespace

// ---------------------------------------------------------------- shared

bool TweenHandle::IsActive() const {
    auto core = Lock();
    return core && !core->finished && !core->Dead() && core->LinkAlive();
}

void TweenHandle::Kill(bool complete) {
    auto core = Lock();
    if (!core) return;
    // Complete() decides whether the node can jump to its end or is only killed. A plain kill just
    // raises the flag; a top-level node leaves the system's list on its next pass.
    if (complete)
        core->Complete();
    else
        core->killed = true;
}

float TweenHandle::Elapsed() const {
    auto core = Lock();
    return core ? static_cast<float>(core->elapsed) : 0.0f;
}

float TweenHandle::Duration() const {
    auto core = Lock();
    if (!core) return 0;
    double total = core->TotalLength();
    // Infinity is turned into -1, so callers must test for it before using the result as a length.
    return std::isinf(total) ? -1.0f : static_cast<float>(total);
}

void TweenHandle::SetDelayImpl(float seconds) const {
    if (auto core = Lock()) core->delay = seconds > 0 ? seconds : 0;
}

void TweenHandle::SetLoopsImpl(int count, LoopType type) const {
    if (auto core = Lock()) {
        // Any negative count is stored as -1, forever. Zero is stored as it is, and LoopCount()
        // reads it as one loop.
        core->loops = count < 0 ? -1 : count;
        core->loopType = type;
    }
}

void TweenHandle::OnCompleteImpl(std::function<void()> fn) const {
    // There is one slot, so a later call replaces the earlier callback.
    if (auto core = Lock()) core->onComplete = std::move(fn);
}

void TweenHandle::SetLinkImpl(Entity* obj) const {
    if (auto core = Lock()) {
        core->link = obj;
        // The flag tells a node that never had an object, which plays on, from one whose object is
        // gone, which dies. Passing null unties the node.
        core->linked = obj != nullptr;
    }
}

void TweenHandle::SetIgnoreTimeScaleImpl(bool ignore) const {
    if (auto core = Lock()) core->ignoreTimeScale = ignore;
}

// ---------------------------------------------------------------- Tween

Tween& Tween::SetEase(Ease ease, float overshoot) {
    // Ease and overshoot live on PropertyTween rather than the shared base, hence the cast.
    if (auto prop = std::dynamic_pointer_cast<detail::PropertyTween>(Lock())) {
        prop->ease = ease;
        prop->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    SetDelayImpl(seconds);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    SetLoopsImpl(count, type);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    OnCompleteImpl(std::move(fn));
    return *this;
}
Tween& Tween::SetLink(Entity* obj) {
    SetLinkImpl(obj);
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    SetIgnoreTimeScaleImpl(ignore);
    return *this;
}

// ---------------------------------------------------------------- Sequence

Sequence& Sequence::Append(const TweenHandle& tween) {
    // The end is read before the add, so a tween appended to a 2 second timeline is placed at
    // second 2.
    if (auto seq = AsSequence(Lock())) seq->Add(tween.Lock(), seq->End());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    // LastStart() is 0 until something has been added, so a join on an empty sequence is placed at
    // the beginning.
    if (auto seq = AsSequence(Lock())) seq->Add(tween.Lock(), seq->LastStart());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    if (auto seq = AsSequence(Lock())) seq->Add(tween.Lock(), atSeconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto seq = AsSequence(Lock())) seq->AddCallback(std::move(fn), seq->End());
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto seq = AsSequence(Lock())) seq->AddCallback(std::move(fn), atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Extend takes a total length, not an increment: an interval of 0.5 on a 2 second timeline
    // asks for 2.5. A negative interval counts as 0.
    if (auto seq = AsSequence(Lock())) seq->Extend(seq->End() + (seconds > 0 ? seconds : 0));
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    SetDelayImpl(seconds);
    return *this;
}
Sequence& Sequence::SetLoops(int count, LoopType type) {
    SetLoopsImpl(count, type);
    return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> fn) {
    OnCompleteImpl(std::move(fn));
    return *this;
}
Sequence& Sequence::SetLink(Entity* obj) {
    SetLinkImpl(obj);
    return *this;
}
Sequence& Sequence::SetIgnoreTimeScale(bool ignore) {
    SetIgnoreTimeScaleImpl(ignore);
    return *this;
}

} // namespace engine
