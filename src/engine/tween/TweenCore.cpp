/*
 * Advances nodes and turns local time into eased progress. For a top-level node, Step adds frame
 * time to elapsed, calls the virtual Render and, at the end, marks the node finished and runs its
 * callback; Complete does the same in one jump. PropertyTween::Render waits out the delay, claims
 * its channel and captures the start once, then folds the time into a single loop for Apply.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine::detail {

namespace {
// Keeps `busy` raised while a node evaluates, so a callback asking to complete it only kills it.
struct BusyScope {
    explicit BusyScope(TweenCore& n) : node(n) { ++node.busy; }
    // Runs even when Render throws, so the count cannot stay raised.
    ~BusyScope() { --node.busy; }
    TweenCore& node;
};
} // namespace

void CallGuarded(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& ex) {
        log::Error(std::string(what) + " threw: " + ex.what());
    } catch (...) {
        log::Error(std::string(what) + " threw");
    }
}

double TweenCore::TotalLength() const {
    double len = LoopLength();
    // A loop without length ignores the loop count, even an endless one, so the node ends as soon
    // as its delay is over.
    if (len <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + len * LoopCount();
}

bool TweenCore::LinkAlive() const {
    if (!linked) return true;
    Entity* go = link.Get();
    return go && go->IsActiveInTree();
}

bool TweenCore::Step(double dt) {
    if (killed) return true;
    // A node that has not begun still goes through on a zero step, which lets a zero-length tween
    // land on its end while time stands still.
    if (dt <= 0 && begun) return false; // paused: nothing to rewrite
    BusyScope scope(*this);
    double total = TotalLength();
    elapsed = std::min(elapsed + std::max(0.0, dt), total);
    Render(elapsed);
    // Render can run user code that kills this node, and a killed node must not report completion.
    if (killed) return true;
    if (elapsed >= total) {
        finished = true;
        FireComplete();
        return true;
    }
    return false;
}

void TweenCore::Complete() {
    if (killed || finished) return;
    if (parent || busy > 0 || Infinite()) {
        killed = true;
        return;
    }
    {
        BusyScope scope(*this);
        elapsed = TotalLength();
        Render(elapsed);
    }
    if (killed) return;
    // Raised before the callback runs, so a nested Complete() returns at the top instead of firing
    // it again.
    finished = true;
    FireComplete();
}

void TweenCore::FireComplete() {
    if (!onComplete) return;
    std::function<void()> fn = onComplete; // the callback may replace it
    CallGuarded(fn, "tween OnComplete");
}

// ---------------------------------------------------------------- property tweens

void PropertyTween::Render(double t) {
    if (t < delay) {
        // Rewound before its start by a sequence: back to the captured start.
        if (begun) {
            atEnd = false;
            Apply(0, 0);
        }
        return;
    }
    if (!begun) {
        begun = true;
        // The claim comes before Begin: a replaced punch snaps to rest first, so Begin reads the
        // rest scale and not one in mid-swing.
        if (channel != TweenChannel::None && system && linked) system->Claim(channel, link.Id(), *this);
        Begin();
        // Begin may call a user getter, which can kill this tween or its sequence.
        if (Dead()) return;
    }
    double local = t - delay;
    float raw = 1;
    if (duration > 0) {
        double n = local / duration;
        double k = std::floor(n);
        double f = n - k;
        // At the end of 3 loops n is 3 with fraction 0, which would read as the start of a fourth;
        // it becomes loop 2 at fraction 1. Under Yoyo, odd loops are mirrored: n = 1.25 gives raw
        // 0.75.
        if (loops >= 0 && k >= LoopCount()) {
            k = LoopCount() - 1;
            f = 1;
        }
        raw = static_cast<float>(f);
        if (loopType == LoopType::Yoyo && std::fmod(k, 2.0) == 1.0) raw = 1 - raw;
    }
    atEnd = t >= TotalLength();
    Apply(raw, EaseValue(ease, raw, overshoot));
}

void PropertyTween::Snap() {
    if (!begun) return;
    // An endless tween has no end to go to, so it returns to its first loop's start.
    Render(Infinite() ? delay : TotalLength());
}

} // namespace engine::detail
