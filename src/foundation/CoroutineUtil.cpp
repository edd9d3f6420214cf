#include "foundation/CoroutineUtil.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"

using engine::Routine;
using engine::RoutineHandle;
using engine::Vec3;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

double GameNow() { return engine::Engine::Current().GetTime().gameTime; }
int64_t WallNow() { return engine::Engine::Current().WallTicks(); }

float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
Vec3 LerpValue(Vec3 a, Vec3 b, float t) {
    return {LerpValue(a.x, b.x, t), LerpValue(a.y, b.y, t), LerpValue(a.z, b.z, t)};
}
int LerpValue(int a, int b, float t) {
    return static_cast<int>(t * (static_cast<float>(b) - static_cast<float>(a)) + static_cast<float>(a));
}
int64_t LerpValue(int64_t a, int64_t b, float t) {
    if (a == b) return a;  // no trip through single precision when nothing changes
    return static_cast<int64_t>(t * (static_cast<float>(b) - static_cast<float>(a)) + static_cast<float>(a));
}

template <class V>
Routine SmoothGame(std::function<void(V)> task, V from, V to, float duration, std::function<void()> complete) {
    if (!task) throw std::invalid_argument("a smooth change needs a value task");
    const double start = GameNow();
    float p = duration > 0 ? static_cast<float>((GameNow() - start) / duration) : kInfinity;
    task(LerpValue(from, to, std::clamp(p, 0.f, 1.f)));
    while (true) {
        auto wait = engine::EndOfFrame();
        co_await wait;
        if (p > 1) {
            task(to);
            if (complete) complete();
            co_return;
        }
        p = duration > 0 ? static_cast<float>((GameNow() - start) / duration) : kInfinity;
        task(LerpValue(from, to, std::clamp(p, 0.f, 1.f)));
    }
}

template <class V>
Routine SmoothReal(std::function<void(V)> task, V from, V to, float duration, std::function<void()> complete) {
    if (!task) throw std::invalid_argument("a smooth change needs a value task");
    const int64_t start = WallNow();
    auto fraction = [start, duration] {
        if (duration <= 0) return kInfinity;
        return static_cast<float>(WallNow() - start) / (duration * 10'000'000.f);
    };
    float p = fraction();
    task(LerpValue(from, to, std::clamp(p, 0.f, 1.f)));
    while (true) {
        auto wait = engine::WaitRealSeconds(0.01);
        co_await wait;
        if (p > 1) {
            task(to);
            if (complete) complete();
            co_return;
        }
        p = fraction();
        task(LerpValue(from, to, std::clamp(p, 0.f, 1.f)));
    }
}

template <bool Real>
Routine EachSecond(std::function<void()> task, int times, double period) {
    int counter = 0;
    while (true) {
        if (task) task();
        ++counter;
        if (times != 0 && (counter >= times || times < 0)) co_return;
        if constexpr (Real) {
            auto wait = engine::WaitRealSeconds(period);
            co_await wait;
        } else {
            auto wait = engine::WaitSeconds(period);
            co_await wait;
        }
    }
}

}  // namespace

// ---- factories

Routine CoroutineUtil::DelayTask(float time, ExecuteCallBack callBack) {
    auto wait = engine::WaitSeconds(time);
    co_await wait;
    if (callBack) callBack();
}

Routine CoroutineUtil::DelayTaskRealTime(float time, ExecuteCallBack callBack) {
    // A delay of zero or less still waits for the next frame: no caller relies on either order.
    auto wait = engine::WaitRealSeconds(time);
    co_await wait;
    if (callBack) callBack();
}

Routine CoroutineUtil::NextFrameTask(NextFrameCallBack callBack) {
    auto wait = engine::EndOfFrame();
    co_await wait;
    if (callBack) callBack();
}

Routine CoroutineUtil::EachSecondTask(Task task, int times) { return EachSecond<false>(std::move(task), times, 1); }
Routine CoroutineUtil::EachSecondTaskRealTime(Task task, int times) {
    return EachSecond<true>(std::move(task), times, 1);
}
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
    return SmoothReal<int64_t>(std::move(task), from, to, duration, std::move(complete));
}
Routine CoroutineUtil::SmoothChangeTaskRealTime(ValueTask<Vec3> task, Vec3 from, Vec3 to, float duration,
                                                Task complete) {
    return SmoothReal<Vec3>(std::move(task), from, to, duration, std::move(complete));
}

// ---- starting operations

RoutineHandle CoroutineUtil::ExecuteDelay(float time, ExecuteCallBack callBack) {
    return Run(DelayTask(time, std::move(callBack)));
}
RoutineHandle CoroutineUtil::ExecuteDelayInRealTime(float time, ExecuteCallBack callBack) {
    return Run(DelayTaskRealTime(time, std::move(callBack)));
}
void CoroutineUtil::CallOnNextFrame(NextFrameCallBack callBack) { Run(NextFrameTask(std::move(callBack))); }
RoutineHandle CoroutineUtil::ExecuteEachSecond(Task task, int count) {
    return Run(EachSecondTask(std::move(task), count));
}
RoutineHandle CoroutineUtil::ExecuteEachSecondRealTime(Task task, int count) {
    return Run(EachSecondTaskRealTime(std::move(task), count));
}
RoutineHandle CoroutineUtil::ExcuteEachMinute(Task task) { return Run(EachMinuteTask(std::move(task))); }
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
RoutineHandle CoroutineUtil::ExcuteSmoothChangeRealTime(ValueTask<int> task, int from, int to, float duration,
                                                        Task complete) {
    return Run(SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}
RoutineHandle CoroutineUtil::ExcuteSmoothChangeRealTime(ValueTask<int64_t> task, int64_t from, int64_t to,
                                                        float duration, Task complete) {
    return Run(SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}
void CoroutineUtil::ExcuteSmoothChangeRealTime(ValueTask<Vec3> task, Vec3 from, Vec3 to, float duration,
                                               Task complete) {
    Run(SmoothChangeTaskRealTime(std::move(task), from, to, duration, std::move(complete)));
}

void CoroutineUtil::StopRunningCoroutine(RoutineHandle handle) {
    if (!handle || !singleton::Exists(Instance())) return;
    Instance()->StopRoutine(handle);
}
