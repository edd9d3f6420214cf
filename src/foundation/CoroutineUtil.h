#pragma once
// The one runner of the game's timed work: delays, end-of-frame calls, per-second and per-minute
// repeats and smooth value changes. Battle effects wait in game time (which follows the game speed
// and stops while paused); popups, UI motion, countdowns and sounds wait in real time. Every routine
// belongs to the runner and stops with it when the main scene goes.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"

using ExecuteCallBack = std::function<void()>;
using NextFrameCallBack = std::function<void()>;

class CoroutineUtil : public MonoSingleton<CoroutineUtil> {
public:
    using Task = std::function<void()>;
    template <class V>
    using ValueTask = std::function<void(V)>;

    engine::RoutineHandle ExecuteDelay(float time, ExecuteCallBack callBack);
    engine::RoutineHandle ExecuteDelayInRealTime(float time, ExecuteCallBack callBack);
    void CallOnNextFrame(NextFrameCallBack callBack);
    engine::RoutineHandle ExecuteEachSecond(Task task, int count);
    engine::RoutineHandle ExecuteEachSecondRealTime(Task task, int count);
    engine::RoutineHandle ExcuteEachMinute(Task task);
    void ExcuteSmoothChange(ValueTask<int> task, int from, int to, float duration, Task completeCallBack);
    engine::RoutineHandle ExcuteSmoothChange(ValueTask<float> task, float from, float to, float duration,
                                             Task completeCallBack);
    void ExcuteSmoothChange(ValueTask<engine::Vec3> task, engine::Vec3 from, engine::Vec3 to, float duration,
                            Task completeCallBack);
    engine::RoutineHandle ExcuteSmoothChangeRealTime(ValueTask<float> task, float from, float to, float duration,
                                                     Task completeCallBack);
    engine::RoutineHandle ExcuteSmoothChangeRealTime(ValueTask<int> task, int from, int to, float duration,
                                                     Task completeCallBack);
    engine::RoutineHandle ExcuteSmoothChangeRealTime(ValueTask<int64_t> task, int64_t from, int64_t to, float duration,
                                                     Task completeCallBack);
    void ExcuteSmoothChangeRealTime(ValueTask<engine::Vec3> task, engine::Vec3 from, engine::Vec3 to, float duration,
                                    Task completeCallBack);

    // Stops a routine of the runner; an empty handle, or no runner, does nothing.
    static void StopRunningCoroutine(engine::RoutineHandle handle);
    // Starts a routine built by one of the factories below on the runner.
    engine::RoutineHandle Run(engine::Routine routine) { return StartRoutine(std::move(routine)); }

    // The routine factories. Calling one runs its first step at once; start it on the runner
    // (Run) in the same breath.
    static engine::Routine DelayTask(float time, ExecuteCallBack callBack);
    static engine::Routine DelayTaskRealTime(float time, ExecuteCallBack callBack);
    static engine::Routine NextFrameTask(NextFrameCallBack callBack);
    static engine::Routine EachSecondTask(Task task, int times);
    static engine::Routine EachSecondTaskRealTime(Task task, int times);
    static engine::Routine EachMinuteTask(Task task);
    static engine::Routine SmoothChangeTask(ValueTask<int> task, int from, int to, float duration, Task complete);
    static engine::Routine SmoothChangeTask(ValueTask<float> task, float from, float to, float duration, Task complete);
    static engine::Routine SmoothChangeTask(ValueTask<engine::Vec3> task, engine::Vec3 from, engine::Vec3 to,
                                            float duration, Task complete);
    static engine::Routine SmoothChangeTaskRealTime(ValueTask<float> task, float from, float to, float duration,
                                                    Task complete);
    static engine::Routine SmoothChangeTaskRealTime(ValueTask<int> task, int from, int to, float duration,
                                                    Task complete);
    static engine::Routine SmoothChangeTaskRealTime(ValueTask<int64_t> task, int64_t from, int64_t to, float duration,
                                                    Task complete);
    static engine::Routine SmoothChangeTaskRealTime(ValueTask<engine::Vec3> task, engine::Vec3 from, engine::Vec3 to,
                                                    float duration, Task complete);
};
