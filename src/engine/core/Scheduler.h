#pragma once
// Delayed and repeating calls and routine waits, all kept as absolute deadlines so that things due at
// the same moment run in the same frame, in the order they were started.
#include <functional>
#include <queue>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class Scheduler {
  public:
    ~Scheduler();

    TimedId AddTimed(Component* owner, std::function<void()> fn, double due, double interval);
    void CancelTimed(TimedId id);
    bool IsAlive(TimedId id) const;

    /// Takes the frame, runs it up to its first wait. Returns an empty id when it finished at once.
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    bool IsAlive(RoutineId id) const;

    // Called by the wait awaiters of the routine being resumed.
    void WaitUntilGameTime(uint32_t slot, double due);
    void WaitNextFrame(uint32_t slot);
    void WaitUntilRealTime(uint32_t slot, double due);

    /// Runs what is due. Game-time entries run only while `gameTimeRuns` (time scale above 0).
    /// Entries added while this runs wait for the next frame's pass.
    void RunDue(double gameTime, double realTime, bool gameTimeRuns);
    size_t LiveTimed() const { return m_liveTimed; }
    size_t LiveRoutines() const { return m_liveRoutines; }
    /// Destroys every routine frame and call (world teardown).
    void Clear();

  private:
    enum class Kind : uint8_t { After, Routine };
    struct Entry {
        double due;
        uint64_t seq;
        uint32_t slot;
        uint32_t generation;
        Kind kind;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;
    struct TimedRec {
        std::function<void()> fn;
        HandleId owner;
        double interval = -1;
        uint64_t startSeq = 0;
        uint32_t generation = 1;
        bool alive = false;
    };
    struct RoutineRec {
        Routine::Handle handle;
        HandleId owner;
        uint32_t generation = 1;
        bool alive = false;
    };

    void Push(Heap& heap, Entry e);
    void Resume(uint32_t slot);
    static bool OwnerDoomed(HandleId owner);
    void FreeRoutine(uint32_t slot);
    void RunGameHeap(double now);
    void RunRealHeap(double now);
    void RunFrameWaits();

    std::vector<TimedRec> m_timed;
    std::vector<uint32_t> m_freeTimed;
    std::vector<RoutineRec> m_routines;
    std::vector<uint32_t> m_freeRoutines;
    Heap m_gameHeap, m_realHeap;
    std::vector<Entry> m_deferredGame, m_deferredReal; // added during RunDue
    std::vector<uint32_t> m_frameWaits, m_frameWaitsRunning;
    uint64_t m_seq = 0;
    bool m_running = false;
    size_t m_liveTimed = 0, m_liveRoutines = 0;
};

} // namespace engine
