#pragma once
// Routines: timed work written as C++20 coroutines.
//
// A routine starts eagerly: calling the coroutine function runs it up to its first wait. It is then
// resumed by the engine's frame loop when the wait ends, and it can be stopped at any wait, also
// from inside itself (it then runs on to its next wait and goes no further). Routines started
// through Component::StartRoutine or Routines::Start have an owner and stop with it.
//
// g++ 12 miscompiles some coroutine forms, so always name an awaitable before awaiting it:
//     auto wait = WaitSeconds(1); co_await wait;
// and never write a capturing coroutine lambda; pass what it needs by value.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Routines;

// Names a running routine so that its starter can stop it. Empty when default-made or when the
// routine had already finished inside its starting call.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        uint32_t slot = 0;         // entry in the scheduler while the routine is alive
        Handle continuation = {};  // the routine that awaits this one, if any
        bool done = false;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        promise_type();
        ~promise_type();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.promise().done; }

    // Awaiting a routine waits until it has finished.
    bool await_ready() const { return Done(); }
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const {}

private:
    friend class Routines;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};

// The waits a routine can make. Each is an awaitable; name it, then co_await it.
struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const {}
};

Wait WaitSeconds(double gameSeconds);         // game time: scaled, stops while paused
Wait WaitRealSeconds(double realSeconds);     // real time: ignores scale and pause
Wait NextFrame();                             // the next frame's routine phase
Wait EndOfFrame();                            // late in this frame, after drawing
Wait Until(std::function<bool()> condition);  // tested once a frame in the routine phase

// The scheduler. One per engine; reached through Engine::Current().GetRoutines().
class Routines {
public:
    Routines();
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // Takes over a started routine. With an owner, the routine stops when the owner is
    // destroyed or deactivated. Returns an empty handle for a routine that already finished.
    RoutineHandle Start(Routine routine, ObjectId owner = {});
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    void StopOwnedBy(ObjectId owner);
    void StopAll();
    std::size_t Count() const;

    // Frame phases, called by the engine.
    void RunTimed(int64_t frame, double gameTime, double realTime);
    void RunEndOfFrame(int64_t frame);

private:
    friend struct Wait;
    friend class Routine;
    friend struct Routine::promise_type;
    struct Entry;
    uint32_t Register(std::coroutine_handle<> h);
    void Unregister(uint32_t slot);
    void Suspend(uint32_t slot, const Wait& wait);
    void Resume(uint32_t slot);
    void RunWhere(WaitKind kind, int64_t frame, double gameTime, double realTime);
    void DestroyStopped();

    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    int depth_ = 0;  // > 0 while a routine is being resumed
    bool anyStopped_ = false;
};

}  // namespace engine
