#pragma once
// Timed routines as C++20 coroutines. A routine is owned by a component: it ends when the component's
// object is deactivated or destroyed. Write `Routine Foo() { co_await WaitSeconds(1); ... }` and start it
// with `StartRoutine(Foo())`; it runs at once up to its first wait.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

class Routine {
  public:
    struct promise_type {
        uint32_t slot = 0; // the scheduler's record, set when started
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }

  private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

/// Suspends for `seconds` of game time (scaled; frozen while the time scale is 0).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Suspends until the game clock (World time, seconds) reaches `time`; at once in the next routine
/// pass when it already has.
struct WaitUntilGameTime {
    double time;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Suspends until the next frame's routine pass.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Suspends for `ms` milliseconds of real time, whatever the time scale.
struct WaitRealMs {
    int ms;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Identifies a running routine for StopRoutine. Stale ids are ignored.
struct RoutineId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const RoutineId&) const = default;
};

/// Identifies a delayed or repeating call for CancelTimed. Stale ids are ignored.
struct TimedId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const TimedId&) const = default;
};

} // namespace engine
