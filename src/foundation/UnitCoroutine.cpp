/*
 * Runs timed work as routines started on this component, which is what ties their life to its
 * object. The wrappers share one pattern: a factory builds the routine, the callback is moved into
 * it, and StartRoutine takes it over. Game-time and real-time variants differ only in the factory
 * they pick. Some calls return the handle, which can later go to StopRunningCoroutine; the void
 * ones drop it, so their work runs out by itself or ends with the StopAllRoutines of OnDestroy.
 */
#include "foundation/UnitCoroutine.h"

#include "foundation/SmoothChange.h"

using engine::RoutineHandle;
using engine::Vec3;

RoutineHandle UnitCoroutine::ExecuteDelay(float time, ExecuteCallBack callBack, bool isRealTime) {
    // The flag only chooses the clock: ExecuteDelay(2, f, true) starts the same routine as
    // ExecuteDelayRealTime(2, f).
    if (isRealTime) return StartRoutine(CoroutineUtil::DelayTaskRealTime(time, std::move(callBack)));
    return StartRoutine(CoroutineUtil::DelayTask(time, std::move(callBack)));
}

RoutineHandle UnitCoroutine::ExecuteDelayRealTime(float time, ExecuteCallBack callBack) {
    return StartRoutine(CoroutineUtil::DelayTaskRealTime(time, std::move(callBack)));
}

// No handle comes back, so a caller that may change its mind has to check its own state inside the
// callback.
void UnitCoroutine::CallOnNextFrame(NextFrameCallBack callBack) {
    StartRoutine(CoroutineUtil::NextFrameTask(std::move(callBack)));
}

RoutineHandle UnitCoroutine::ExecuteEachSecond(Task task, int count) {
    return StartRoutine(CoroutineUtil::EachSecondTask(std::move(task), count));
}

RoutineHandle UnitCoroutine::ExecuteEachSecondRealTime(Task task, int count) {
    return StartRoutine(CoroutineUtil::EachSecondTaskRealTime(std::move(task), count));
}

RoutineHandle UnitCoroutine::ExcuteEachMinuteRealTime(Task task) {
    return StartRoutine(CoroutineUtil::EachMinuteTask(std::move(task)));
}

// The int and Vec3 forms give no handle, while the float form below does; a change that must be
// stoppable alone needs the float one.
void UnitCoroutine::ExcuteSmoothChange(ValueTask<int> task, int from, int to, float duration, Task complete) {
    StartRoutine(CoroutineUtil::SmoothChangeTask(std::move(task), from, to, duration, std::move(complete)));
}

RoutineHandle UnitCoroutine::ExcuteSmoothChange(ValueTask<float> task, float from, float to, float duration,
                                                Task complete) {
    return StartRoutine(CoroutineUtil::SmoothChangeTask(std::move(task), from, to, duration, std::move(complete)));
}

void UnitCoroutine::ExcuteSmoothChange(ValueTask<Vec3> task, Vec3 from, Vec3 to, float duration, Task complete) {
    StartRoutine(CoroutineUtil::SmoothChangeTask(std::move(task), from, to, duration, std::move(complete)));
}

RoutineHandle UnitCoroutine::ExcuteSmoothChangeRealTime(ValueTask<float> task, float from, float to, float duration,
                                                        Task complete) {
    return StartRoutine(
        CoroutineUtil::SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}

RoutineHandle UnitCoroutine::ExcuteSmoothChangeRealTime(ValueTask<int> task, int from, int to, float duration,
                                                        Task complete) {
    return StartRoutine(
        CoroutineUtil::SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}

void UnitCoroutine::ExcuteSmoothChangeRealTime(ValueTask<int64_t> task, int64_t from, int64_t to, float duration,
                                               Task complete) {
    // The unqualified name picks this class's own 64-bit factory. Writing CoroutineUtil:: in
    // front, as the neighbours do, would bypass it and change how the steps are rounded.
    StartRoutine(SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}

void UnitCoroutine::ExcuteSmoothChangeRealTime(ValueTask<Vec3> task, Vec3 from, Vec3 to, float duration,
                                               Task complete) {
    StartRoutine(CoroutineUtil::SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}

// An empty handle is let through, so callers may pass one they never filled.
void UnitCoroutine::StopRunningCoroutine(RoutineHandle handle) {
    if (handle) StopRoutine(handle);
}

engine::Routine UnitCoroutine::SmoothChangeTaskRealTime(ValueTask<int64_t> task, int64_t from, int64_t to,
                                                        float duration, Task complete) {
    // Single precision holds whole numbers exactly only up to 16,777,216, so a step at 16,777,217
    // can be reported as 16,777,216.
    return smooth::InRealTime<int64_t>(std::move(task), from, to, duration, std::move(complete), &smooth::Lerp);
}
