#pragma once
// The per-object twin of the scene-wide runner: the same delays, end-of-frame calls, repeats and
// smooth changes, but owned by the object that carries it, so they all stop when that object is
// destroyed or deactivated. For work that must not outlive one object.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/CoroutineUtil.h"

class UnitCoroutine : public engine::Component {
public:
    using Task = std::function<void()>;
    template <class V>
    using ValueTask = std::function<void(V)>;

    engine::RoutineHandle ExecuteDelay(float time, ExecuteCallBack callBack, bool isRealTime);
    engine::RoutineHandle ExecuteDelayRealTime(float time, ExecuteCallBack callBack);
    void CallOnNextFrame(NextFrameCallBack callBack);
    engine::RoutineHandle ExecuteEachSecond(Task task, int count);
    engine::RoutineHandle ExecuteEachSecondRealTime(Task task, int count);
    engine::RoutineHandle ExcuteEachMinuteRealTime(Task task);
    void ExcuteSmoothChange(ValueTask<int> task, int from, int to, float duration, Task completeCallBack);
    engine::RoutineHandle ExcuteSmoothChange(ValueTask<float> task, float from, float to, float duration,
                                             Task completeCallBack);
    void ExcuteSmoothChange(ValueTask<engine::Vec3> task, engine::Vec3 from, engine::Vec3 to, float duration,
                            Task completeCallBack);
    engine::RoutineHandle ExcuteSmoothChangeRealTime(ValueTask<float> task, float from, float to, float duration,
                                                     Task completeCallBack);
    engine::RoutineHandle ExcuteSmoothChangeRealTime(ValueTask<int> task, int from, int to, float duration,
                                                     Task completeCallBack);
    // Unlike the runner's, every step of this one passes through single precision.
    void ExcuteSmoothChangeRealTime(ValueTask<int64_t> task, int64_t from, int64_t to, float duration,
                                    Task completeCallBack);
    void ExcuteSmoothChangeRealTime(ValueTask<engine::Vec3> task, engine::Vec3 from, engine::Vec3 to, float duration,
                                    Task completeCallBack);

    // Stops one of this object's routines; an empty handle is ignored.
    void StopRunningCoroutine(engine::RoutineHandle handle);

    // The 64-bit factory of this twin; the others are the runner's (CoroutineUtil::DelayTask, ...).
    static engine::Routine SmoothChangeTaskRealTime(ValueTask<int64_t> task, int64_t from, int64_t to, float duration,
                                                    Task complete);

    void OnDestroy() override { StopAllRoutines(); }
};
