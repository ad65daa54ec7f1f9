/*
 * Keeps timed calls and coroutine waits in slot tables plus two heaps ordered by deadline, one for
 * game time and one for real time. A heap entry names its slot and the generation it was made for,
 * so cancelling just bumps the generation and the stale entry is dropped when it surfaces.
 * Starting a routine runs it at once; its waits then queue it through the Wait functions, and
 * RunDue resumes it. Entries pushed while RunDue is working are held aside and merged at its end,
 * which keeps a pass finite.
 */
#include "engine/core/Scheduler.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

Scheduler::~Scheduler() {
    Clear();
}

// Destroying a routine frame runs the destructors of its locals, so the routines go first, while
// the tables are still intact.
void Scheduler::Clear() {
    for (uint32_t i = 0; i < m_routines.size(); ++i)
        if (m_routines[i].alive) FreeRoutine(i);
    for (auto& rec : m_timed) {
        if (rec.alive) --m_liveTimed;
        rec.alive = false;
        rec.fn = nullptr;
    }
    m_gameHeap = Heap();
    m_realHeap = Heap();
    m_deferredGame.clear();
    m_deferredReal.clear();
    m_frameWaits.clear();
}

// Pushing into the live heap during a pass could make a zero-length wait come due again in the
// same loop and spin without end.
void Scheduler::Push(Heap& heap, Entry e) {
    if (!m_running)
        heap.push(e);
    else
        (&heap == &m_realHeap ? m_deferredReal : m_deferredGame).push_back(e);
}

// A null owner is stored as an empty handle and the call then runs unconditionally. An interval of
// 0 or less makes it a one-shot.
TimedId Scheduler::AddTimed(Component* owner, std::function<void()> fn, double due, double interval) {
    uint32_t slot;
    if (!m_freeTimed.empty()) {
        slot = m_freeTimed.back();
        m_freeTimed.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_timed.size());
        m_timed.emplace_back();
    }
    TimedRec& rec = m_timed[slot];
    rec.fn = std::move(fn);
    rec.owner = owner ? owner->Handle() : HandleId{};
    rec.interval = interval;
    // Kept in the record because a repeating call reuses it for each re-arm, so its place among
    // calls due at the same moment stays that of its start.
    rec.startSeq = ++m_seq;
    rec.alive = true;
    ++m_liveTimed;
    Push(m_gameHeap, {due, rec.startSeq, slot, rec.generation, Kind::After});
    return {slot, rec.generation};
}

bool Scheduler::IsAlive(TimedId id) const {
    return id.slot < m_timed.size() && m_timed[id.slot].alive && m_timed[id.slot].generation == id.generation;
}

void Scheduler::CancelTimed(TimedId id) {
    if (!IsAlive(id)) return;
    TimedRec& rec = m_timed[id.slot];
    rec.alive = false;
    rec.fn = nullptr;
    // Ids and heap entries still carrying the old generation stop matching here, even after the
    // slot is handed out again.
    ++rec.generation;
    --m_liveTimed;
    m_freeTimed.push_back(id.slot);
}

// Generations start at 1, so the empty id {0, 0} returned for an empty or already finished routine
// does not match a fresh slot.
RoutineId Scheduler::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t slot;
    if (!m_freeRoutines.empty()) {
        slot = m_freeRoutines.back();
        m_freeRoutines.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_routines.size());
        m_routines.emplace_back();
    }
    RoutineRec& rec = m_routines[slot];
    rec.handle = h;
    rec.owner = owner ? owner->Handle() : HandleId{};
    rec.alive = true;
    ++m_liveRoutines;
    // The awaiters receive just the coroutine handle; the slot in the promise leads them back to
    // this record.
    h.promise().slot = slot;
    // Taken before Resume, since the routine may start others and grow m_routines, leaving `rec`
    // dangling.
    RoutineId id{slot, rec.generation};
    Resume(slot);
    return IsAlive(id) ? id : RoutineId{};
}

bool Scheduler::IsAlive(RoutineId id) const {
    return id.slot < m_routines.size() && m_routines[id.slot].alive &&
           m_routines[id.slot].generation == id.generation;
}

void Scheduler::StopRoutine(RoutineId id) {
    if (IsAlive(id)) FreeRoutine(id.slot);
}

// The record is fully released before the frame is destroyed, because destructors inside the frame
// may call back into the scheduler and reuse this slot.
void Scheduler::FreeRoutine(uint32_t slot) {
    RoutineRec& rec = m_routines[slot];
    rec.alive = false;
    ++rec.generation;
    --m_liveRoutines;
    Routine::Handle h = rec.handle;
    rec.handle = {};
    m_freeRoutines.push_back(slot);
    if (h) h.destroy();
}

// A routine whose component is being destroyed is ended instead of resumed.
bool Scheduler::OwnerDoomed(HandleId owner) {
    if (owner.index == 0) return false;
    auto* c = static_cast<Component*>(HandleTable::Resolve(owner));
    return c && c->IsBeingDestroyed();
}

void Scheduler::Resume(uint32_t slot) {
    if (OwnerDoomed(m_routines[slot].owner)) {
        FreeRoutine(slot);
        return;
    }
    // The handle is copied out and the record looked up again afterwards, as the table can move
    // while the routine runs.
    Routine::Handle h = m_routines[slot].handle;
    h.resume();
    // The routine may have been stopped (its object deactivated) while it ran.
    if (m_routines[slot].alive && m_routines[slot].handle == h && h.done()) FreeRoutine(slot);
}

void Scheduler::WaitUntilGameTime(uint32_t slot, double due) {
    Push(m_gameHeap, {due, ++m_seq, slot, m_routines[slot].generation, Kind::Routine});
}

// Stores slot and generation as two neighbouring numbers; RunFrameWaits reads them back in pairs.
void Scheduler::WaitNextFrame(uint32_t slot) {
    m_frameWaits.push_back(slot);
    m_frameWaits.push_back(m_routines[slot].generation);
}

void Scheduler::WaitUntilRealTime(uint32_t slot, double due) {
    Push(m_realHeap, {due, ++m_seq, slot, m_routines[slot].generation, Kind::Routine});
}

// Frame waits go first, then game time, then real time. While game time is stopped its heap is
// left untouched, so those deadlines simply wait.
void Scheduler::RunDue(double gameTime, double realTime, bool gameTimeRuns) {
    m_running = true;
    RunFrameWaits();
    if (gameTimeRuns) RunGameHeap(gameTime);
    RunRealHeap(realTime);
    m_running = false;
    for (const Entry& e : m_deferredGame)
        m_gameHeap.push(e);
    for (const Entry& e : m_deferredReal)
        m_realHeap.push(e);
    m_deferredGame.clear();
    m_deferredReal.clear();
}

void Scheduler::RunFrameWaits() {
    // After the swap, a routine that waits for a frame again lands in the now empty m_frameWaits
    // and runs next frame, not in this loop.
    m_frameWaitsRunning.swap(m_frameWaits);
    m_frameWaits.clear();
    for (size_t i = 0; i + 1 < m_frameWaitsRunning.size(); i += 2) {
        uint32_t slot = m_frameWaitsRunning[i], gen = m_frameWaitsRunning[i + 1];
        if (IsAlive(RoutineId{slot, gen})) Resume(slot);
    }
    m_frameWaitsRunning.clear();
}

void Scheduler::RunGameHeap(double now) {
    while (!m_gameHeap.empty() && m_gameHeap.top().due <= now) {
        Entry e = m_gameHeap.top();
        m_gameHeap.pop();
        if (e.kind == Kind::Routine) {
            if (IsAlive(RoutineId{e.slot, e.generation})) Resume(e.slot);
            continue;
        }
        if (!IsAlive(TimedId{e.slot, e.generation})) continue;
        TimedRec& rec = m_timed[e.slot];
        // One look-up serves both checks: owner gone, or owner being destroyed.
        const auto* owner =
            rec.owner.index != 0 ? static_cast<const Component*>(HandleTable::Resolve(rec.owner)) : nullptr;
        // The owner no longer exists, so the call is cancelled before it can be re-armed.
        if (rec.owner.index != 0 && !owner) {
            CancelTimed({e.slot, e.generation});
            continue;
        }
        // The next deadline counts from the old one, not from now: with interval 1, a call due at
        // 1.0 but run at 1.05 is next due at 2.0, so lateness does not add up.
        bool repeating = rec.interval > 0;
        if (repeating) {
            // Re-armed before the call so a cancel inside it wins; start order breaks ties.
            Push(m_gameHeap, {e.due + rec.interval, rec.startSeq, e.slot, e.generation, Kind::After});
        }
        // A repeating call of a doomed owner stays armed and misses this turn; a one-shot is
        // dropped.
        if (owner && owner->IsBeingDestroyed()) {
            if (!repeating) CancelTimed({e.slot, e.generation});
            continue;
        }
        // Held out of the table while it runs (the call may cancel itself or add calls that grow the
        // table); a repeating call goes back unless it was cancelled meanwhile. Moving, not copying,
        // keeps a repeating call free of an allocation each time.
        std::function<void()> fn = std::move(m_timed[e.slot].fn);
        // The one-shot's slot is freed before the call, so inside it the call's own id already
        // reads as finished.
        if (!repeating) CancelTimed({e.slot, e.generation});
        try {
            fn();
        } catch (const std::exception& ex) {
            log::Error(std::string("delayed call threw: ") + ex.what());
        } catch (...) {
            log::Error("delayed call threw");
        }
        if (repeating && IsAlive(TimedId{e.slot, e.generation})) m_timed[e.slot].fn = std::move(fn);
    }
}

void Scheduler::RunRealHeap(double now) {
    while (!m_realHeap.empty() && m_realHeap.top().due <= now) {
        Entry e = m_realHeap.top();
        m_realHeap.pop();
        if (IsAlive(RoutineId{e.slot, e.generation})) Resume(e.slot);
    }
}

// Swallowing the exception lets the coroutine reach its final suspend point, where Resume sees it
// as done and frees it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& ex) {
        log::Error(std::string("routine threw: ") + ex.what());
    } catch (...) {
        log::Error("routine threw");
    }
}

} // namespace engine
