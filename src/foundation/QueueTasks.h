#pragma once
// Runs queued callbacks one at a time, a fixed gap apart, on game or real time.
#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class QueueTasks : public engine::Component {
public:
    float gapTime = 0.5f;
    bool isRealTime = false;

    void PushQueueTask(std::function<void()> task);
    int GetTaskInQueue() const { return static_cast<int>(taskQueue.size()); }
    void SetOnStartListener(std::function<void()> callback) { onStart = std::move(callback); }
    void SetOnEndListener(std::function<void()> callback) { onEnd = std::move(callback); }
    // Runs every waiting task now and stops; the end callback does not run.
    void ClearAllQueueTask();
    void DequeueAndExcute();
    bool IsRunning() const { return isRuning; }

    static void Describe(engine::Fields<QueueTasks>& f) {
        f.Add("gapTime", &QueueTasks::gapTime);
        f.Add("isRealTime", &QueueTasks::isRealTime);
    }

private:
    static engine::Routine Drain(engine::Ref<QueueTasks> self);
    std::deque<std::function<void()>> taskQueue;
    bool isRuning = false;
    engine::RoutineHandle showTask;
    std::function<void()> onStart, onEnd;
};
