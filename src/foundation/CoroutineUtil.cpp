/*
 * Builds the game's timed routines and starts them on the runner. Static factories make the
 * coroutines: the delays wait here and then call back, while the repeats and smooth changes pass
 * through small templates to the smooth helpers, which take the clock, the period and the
 * interpolation. The starting operations pair a factory with Run, and those that return a handle
 * let the caller stop the routine through StopRunningCoroutine.
 */
#include "foundation/CoroutineUtil.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "foundation/SmoothChange.h"

using engine::Routine;
using engine::RoutineHandle;
using engine::Vec3;

namespace {

// The runner's whole-number change of 64 bits hands an unchanging value on as it is, without a
// trip through single precision.
int64_t LerpKeepingEqual(int64_t a, int64_t b, float t) { return a == b ? a : smooth::Lerp(a, b, t); }

// V is named explicitly, so the helper's parameter type selects the smooth::Lerp that fits int,
// float or Vec3. SmoothReal differs only in the clock.
template <class V>
Routine SmoothGame(std::function<void(V)> task, V from, V to, float duration, std::function<void()> complete) {
    return smooth::InGameTime<V>(std::move(task), from, to, duration, std::move(complete), &smooth::Lerp);
}

template <class V>
Routine SmoothReal(std::function<void(V)> task, V from, V to, float duration, std::function<void()> complete) {
    return smooth::InRealTime<V>(std::move(task), from, to, duration, std::move(complete), &smooth::Lerp);
}

// The clock is chosen at compile time: false repeats in game time, true in real time. The period
// is in seconds.
template <bool Real>
Routine EachSecond(std::function<void()> task, int times, double period) {
    return smooth::Repeat<Real>(std::move(task), times, period);
}

}  // namespace

// ---- factories

Routine CoroutineUtil::DelayTask(float time, ExecuteCallBack callBack) {
    // The callback is a by-value parameter, so the coroutine's frame owns it through the wait; a
    // reference could dangle once the caller's argument is gone.
    auto wait = engine::WaitSeconds(time);
    co_await wait;
    // An empty std::function throws when called, so the test turns a missing callback into a plain
    // wait.
    if (callBack) callBack();
}

Routine CoroutineUtil::DelayTaskRealTime(float time, ExecuteCallBack callBack) {
    // A delay of zero or less still waits for the next frame: no caller relies on either order.
    auto wait = engine::WaitRealSeconds(time);
    co_await wait;
    if (callBack) callBack();
}

Routine CoroutineUtil::NextFrameTask(NextFrameCallBack callBack) {
    // This waits for the end-of-frame point, not for a length of time, so it takes no clock and no
    // duration.
    auto wait = engine::EndOfFrame();
    co_await wait;
    if (callBack) callBack();
}

Routine CoroutineUtil::EachSecondTask(Task task, int times) { return EachSecond<false>(std::move(task), times, 1); }
Routine CoroutineUtil::EachSecondTaskRealTime(Task task, int times) {
    return EachSecond<true>(std::move(task), times, 1);
}
// Runs on real time although its name does not say so, with a period of 60 seconds and a fixed
// count of 0, where the per-second factories take the count from their caller.
Routine CoroutineUtil::EachMinuteTask(Task task) { return EachSecond<true>(std::move(task), 0, 60); }

Routine CoroutineUtil::SmoothChangeTask(ValueTask<int> task, int from, int to, float duration, Task complete) {
    return SmoothGame<int>(std::move(task), from, to, duration, std::move(complete));
}
Routine CoroutineUtil::SmoothChangeTask(ValueTask<float> task, float from, float to, float duration, Task complete) {
    return SmoothGame<float>(std::move(task), from, to, duration, std::move(complete));
}
Routine CoroutineUtil::SmoothChangeTask(ValueTask<Vec3> task, Vec3 from, Vec3 to, float duration, Task complete) {
    return SmoothGame<Vec3>(std::move(task), from, to, duration, std::move(complete));
}
Routine CoroutineUtil::SmoothChangeTaskRealTime(ValueTask<float> task, float from, float to, float duration,
                                                Task complete) {
    return SmoothReal<float>(std::move(task), from, to, duration, std::move(complete));
}
Routine CoroutineUtil::SmoothChangeTaskRealTime(ValueTask<int> task, int from, int to, float duration, Task complete) {
    return SmoothReal<int>(std::move(task), from, to, duration, std::move(complete));
}
Routine CoroutineUtil::SmoothChangeTaskRealTime(ValueTask<int64_t> task, int64_t from, int64_t to, float duration,
                                                Task complete) {
    // Skips SmoothReal in order to pass LerpKeepingEqual. Single precision holds 24 significant
    // bits, so 16777217 would come back as 16777216; with equal ends it is handed on exactly.
    return smooth::InRealTime<int64_t>(std::move(task), from, to, duration, std::move(complete), &LerpKeepingEqual);
}
Routine CoroutineUtil::SmoothChangeTaskRealTime(ValueTask<Vec3> task, Vec3 from, Vec3 to, float duration,
                                                Task complete) {
    return SmoothReal<Vec3>(std::move(task), from, to, duration, std::move(complete));
}

// ---- starting operations

RoutineHandle CoroutineUtil::ExecuteDelay(float time, ExecuteCallBack callBack) {
    // The routine goes from the factory straight into Run, so no started but unowned routine is
    // left between the two calls. The other starting operations do the same.
    return Run(DelayTask(time, std::move(callBack)));
}
RoutineHandle CoroutineUtil::ExecuteDelayInRealTime(float time, ExecuteCallBack callBack) {
    return Run(DelayTaskRealTime(time, std::move(callBack)));
}
// The handle from Run is dropped, so a caller cannot cancel this call; a callback that uses an
// object should check that it still exists.
void CoroutineUtil::CallOnNextFrame(NextFrameCallBack callBack) { Run(NextFrameTask(std::move(callBack))); }
RoutineHandle CoroutineUtil::ExecuteEachSecond(Task task, int count) {
    return Run(EachSecondTask(std::move(task), count));
}
RoutineHandle CoroutineUtil::ExecuteEachSecondRealTime(Task task, int count) {
    return Run(EachSecondTaskRealTime(std::move(task), count));
}
RoutineHandle CoroutineUtil::ExcuteEachMinute(Task task) { return Run(EachMinuteTask(std::move(task))); }
// The int and Vec3 overloads in game time return no handle, so such a change cannot be stopped by
// its caller. The float overload returns one.
void CoroutineUtil::ExcuteSmoothChange(ValueTask<int> task, int from, int to, float duration, Task complete) {
    Run(SmoothChangeTask(std::move(task), from, to, duration, std::move(complete)));
}
RoutineHandle CoroutineUtil::ExcuteSmoothChange(ValueTask<float> task, float from, float to, float duration,
                                                Task complete) {
    return Run(SmoothChangeTask(std::move(task), from, to, duration, std::move(complete)));
}
void CoroutineUtil::ExcuteSmoothChange(ValueTask<Vec3> task, Vec3 from, Vec3 to, float duration, Task complete) {
    Run(SmoothChangeTask(std::move(task), from, to, duration, std::move(complete)));
}
RoutineHandle CoroutineUtil::ExcuteSmoothChangeRealTime(ValueTask<float> task, float from, float to, float duration,
                                                        Task complete) {
    return Run(SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}
// DialogText types its text with this overload, counting letters from 0 up, and keeps the handle
// to break off the typing.
RoutineHandle CoroutineUtil::ExcuteSmoothChangeRealTime(ValueTask<int> task, int from, int to, float duration,
                                                        Task complete) {
    return Run(SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}
RoutineHandle CoroutineUtil::ExcuteSmoothChangeRealTime(ValueTask<int64_t> task, int64_t from, int64_t to,
                                                        float duration, Task complete) {
    return Run(SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}
// As in game time, the Vec3 change gives no handle back, unlike the other three real-time
// overloads.
void CoroutineUtil::ExcuteSmoothChangeRealTime(ValueTask<Vec3> task, Vec3 from, Vec3 to, float duration,
                                               Task complete) {
    Run(SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}

void CoroutineUtil::StopRunningCoroutine(RoutineHandle handle) {
    // DialogText passes its handle without testing it, so both tests belong here. The runner must
    // be checked before Instance() is dereferenced, as it may already be gone.
    if (!handle || !singleton::Exists(Instance())) return;
    Instance()->StopRoutine(handle);
}
