/*
 * Runs coroutines cooperatively, with one table entry per coroutine frame. A routine registers
 * itself when its promise is built and runs at once up to its first wait, which Suspend records in
 * its entry. Later passes of RunWhere resume the entries whose wait is over, until the final
 * awaiter marks the routine done and wakes a parent waiting for it. Frames passed to Start belong
 * to the scheduler, while a child's frame belongs to the Routine object holding it. Stopping only
 * marks an entry; its frame is destroyed once depth_, the number of routines on the call stack, is
 * zero.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

struct Routines::Entry {
    Routine::Handle handle;
    uint32_t generation = 1;
    bool alive = false;
    bool owned = false;    // the scheduler destroys the frame when it ends or is stopped
    bool running = false;  // on the call stack right now
    bool stopped = false;
    WaitKind kind = WaitKind::None;
    double target = 0;
    int64_t frame = 0;      // frame in which the wait began
    uint64_t sequence = 0;  // order in which waits began, so a pass resumes only older ones
    std::function<bool()> until;
    ObjectId owner;
};

namespace {
Routines& Scheduler() { return Engine::Current().GetRoutines(); }
uint64_t g_sequence = 0;
}  // namespace

// ---- Routine -------------------------------------------------------------------------------

Routine::promise_type::promise_type() { slot = Scheduler().Register(Handle::from_promise(*this)); }

// A frame can outlive the engine, and then there is no table left to give the slot back to.
Routine::promise_type::~promise_type() {
    if (Engine::HasCurrent()) Scheduler().Unregister(slot);
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to learn its type. It is logged and goes no further, so
        // a waiting parent carries on as after a normal end.
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

void Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    p.done = true;
    Routines& s = Scheduler();
    Routines::Entry& self = s.entries_[p.slot];
    if (self.running) {
        self.running = false;
        --s.depth_;
    }
    if (!p.continuation) return;
    Routines::Entry& parent = s.entries_[p.continuation.promise().slot];
    // The parent is woken only if it still waits for a child.
    if (parent.stopped || parent.kind != WaitKind::Child) return;
    // The parent goes on in the scheduler's next pass (the same frame during the timed phase),
    // not from here, so the stack stays flat.
    parent.kind = WaitKind::NextFrame;
    // Frame -1 and sequence 0 are older than those of any pass, so the next timed pass finds the
    // parent ready.
    parent.frame = -1;
    parent.sequence = 0;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<> awaiting) {
    // The address is taken to be that of a Routine frame without a check, so only a Routine may
    // co_await another Routine or a Wait.
    auto typed = Handle::from_address(awaiting.address());
    handle_.promise().continuation = typed;
    Wait w;
    // RunWhere has no case for Child, so the parent sleeps until the child's final awaiter changes
    // its kind.
    w.kind = WaitKind::Child;
    Scheduler().Suspend(typed.promise().slot, w);
}

// ---- Waits ---------------------------------------------------------------------------------

void Wait::await_suspend(std::coroutine_handle<> h) {
    auto typed = Routine::Handle::from_address(h.address());
    Scheduler().Suspend(typed.promise().slot, *this);
}

Wait WaitSeconds(double gameSeconds) { return {WaitKind::GameSeconds, gameSeconds, {}}; }
Wait WaitRealSeconds(double realSeconds) { return {WaitKind::RealSeconds, realSeconds, {}}; }
Wait NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
Wait EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
Wait Until(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }

// ---- Scheduler -----------------------------------------------------------------------------

Routines::Routines() { entries_.emplace_back(); }  // slot 0 is never used

Routines::~Routines() { StopAll(); }

uint32_t Routines::Register(std::coroutine_handle<> h) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    // The generation outlives the reset, so that handles to earlier users of the slot stay stale.
    const uint32_t generation = e.generation;
    e = Entry{};
    e.generation = generation;
    e.handle = Routine::Handle::from_address(h.address());
    e.alive = true;
    e.running = true;  // it starts eagerly
    ++depth_;
    return slot;
}

void Routines::Unregister(uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.running) --depth_;
    const uint32_t generation = e.generation + 1 == 0 ? 1 : e.generation + 1;
    e = Entry{};
    e.generation = generation;
    free_.push_back(slot);
}

void Routines::Suspend(uint32_t slot, const Wait& wait) {
    const Engine& engine = Engine::Current();
    Entry& e = entries_[slot];
    if (e.running) {
        e.running = false;
        --depth_;
    }
    e.kind = wait.kind;
    e.frame = engine.GetTime().frame;
    // Numbers above the one a pass noted at its start mark waits begun during that pass.
    e.sequence = ++g_sequence;
    e.until = wait.until;
    switch (wait.kind) {
        case WaitKind::GameSeconds:
            // At game time 12.0 a wait of 0.5 is due at 12.5. A wait of 0 still lasts until a
            // later frame, because RunWhere also compares frames.
            e.target = engine.GetTime().gameTime + wait.seconds;
            break;
        case WaitKind::RealSeconds:
            e.target = engine.GetTime().realTime + wait.seconds;
            break;
        default:
            e.target = 0;
            break;
    }
}

RoutineHandle Routines::Start(Routine routine, ObjectId owner) {
    // The routine has already run up to its first wait. If it ended there, its frame goes with the
    // parameter and the caller gets an empty handle; otherwise Release passes the frame to the
    // scheduler.
    if (routine.Done()) return {};
    Routine::Handle h = routine.Release();
    Entry& e = entries_[h.promise().slot];
    e.owned = true;
    e.owner = owner;
    return {h.promise().slot, e.generation};
}

bool Routines::IsRunning(RoutineHandle handle) const {
    if (!handle || handle.index >= entries_.size()) return false;
    const Entry& e = entries_[handle.index];
    return e.alive && e.generation == handle.generation && !e.stopped;
}

void Routines::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Entry& e = entries_[handle.index];
    // IsRunning is false from here on, but the frame may be on the call stack, as when a routine
    // stops itself, and must not be destroyed until it has suspended.
    e.stopped = true;
    anyStopped_ = true;
    if (depth_ == 0) DestroyStopped();
}

void Routines::StopOwnedBy(ObjectId owner) {
    // An empty id would match all the routines that were started without an owner.
    if (!owner) return;
    bool any = false;
    for (Entry& e : entries_) {
        if (e.alive && e.owned && e.owner == owner && !e.stopped) {
            e.stopped = true;
            any = true;
        }
    }
    if (!any) return;
    anyStopped_ = true;
    if (depth_ == 0) DestroyStopped();
}

void Routines::StopAll() {
    for (Entry& e : entries_)
        if (e.alive && e.owned) e.stopped = true;
    anyStopped_ = true;
    if (depth_ == 0) DestroyStopped();
}

std::size_t Routines::Count() const {
    std::size_t n = 0;
    // Adds 1 for each started routine that is not stopped; children are not owned and do not
    // count.
    for (const Entry& e : entries_) n += e.alive && e.owned && !e.stopped;
    return n;
}

void Routines::DestroyStopped() {
    anyStopped_ = false;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.alive && e.owned && e.stopped && !e.running) {
            // Destroying the frame unregisters it (and any child routine it holds).
            Routine::Handle h = e.handle;
            h.destroy();
        }
    }
}

void Routines::Resume(uint32_t slot) {
    {
        Entry& e = entries_[slot];
        e.kind = WaitKind::None;
        e.until = {};
        e.running = true;
        ++depth_;
    }
    Routine::Handle h = entries_[slot].handle;
    h.resume();
    // The entry vector may have grown; fetch it again.
    Entry& e = entries_[slot];
    // The routine's frame may be gone and its slot empty or taken by another routine, in which
    // case h must not be touched.
    if (!e.alive || e.handle != h) return;
    if (e.running) {
        e.running = false;
        --depth_;
    }
    if (h.promise().done) {
        // A finished child stays suspended at its end until the Routine object holding it destroys
        // it.
        if (e.owned) h.destroy();
    }
}

void Routines::RunWhere(WaitKind kind, int64_t frame, double gameTime, double realTime) {
    // With g_sequence at 7, a routine that waits again during this pass gets 8 and is passed over,
    // so a pass resumes it at most once for each wait it found.
    const uint64_t passSequence = g_sequence;
    const std::size_t count = entries_.size();
    for (std::size_t i = 1; i < count; ++i) {
        // Copy what is needed: resuming may move the vector.
        const Entry& e = entries_[i];
        if (!e.alive || e.stopped || e.running || e.sequence > passSequence) continue;
        bool ready = false;
        if (kind == WaitKind::EndOfFrame) {
            ready = e.kind == WaitKind::EndOfFrame;
        } else {
            switch (e.kind) {
                case WaitKind::GameSeconds:
                    // Comparing frames keeps a wait begun in the first pass of RunTimed from
                    // ending in the second, where its sequence number is no longer too new.
                    ready = e.frame < frame && gameTime >= e.target;
                    break;
                case WaitKind::RealSeconds:
                    ready = e.frame < frame && realTime >= e.target;
                    break;
                case WaitKind::NextFrame:
                    ready = e.frame < frame;
                    break;
                case WaitKind::Until: {
                    if (e.frame >= frame) break;
                    // Copied because the condition may start routines, which can move the vector
                    // and the stored function with it.
                    auto condition = e.until;
                    try {
                        ready = !condition || condition();
                    } catch (const std::exception& ex) {
                        Log::Error("routine wait condition threw: {}", ex.what());
                        // A condition that throws counts as met; otherwise the routine would wait
                        // on it and log the error again in every pass.
                        ready = true;
                    } catch (...) {
                        Log::Error("routine wait condition threw an unknown exception");
                        ready = true;
                    }
                    break;
                }
                default:
                    break;
            }
        }
        if (!ready) continue;
        // The condition may have stopped this very routine. The entry is looked up again because e
        // may no longer be valid.
        if (entries_[i].stopped) continue;
        Resume(static_cast<uint32_t>(i));
    }
    // Stops asked for by resumed routines were put off while depth_ was above zero and are carried
    // out here.
    if (anyStopped_ && depth_ == 0) DestroyStopped();
}

// An Until condition that stays false is called in both passes, so it should not count its calls.
void Routines::RunTimed(int64_t frame, double gameTime, double realTime) {
    RunWhere(WaitKind::None, frame, gameTime, realTime);
    // A child that finished during this pass hands its parent back in the same pass.
    RunWhere(WaitKind::None, frame, gameTime, realTime);
}

// The times are passed as 0 because end-of-frame waits are picked by kind alone.
void Routines::RunEndOfFrame(int64_t frame) { RunWhere(WaitKind::EndOfFrame, frame, 0, 0); }

}  // namespace engine
