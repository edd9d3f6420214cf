/*
 * Runs callbacks in push order from a single routine, which waits gapTime after each task, the
 * last included, before onEnd. While isRuning is set, a push only adds to the queue.
 */
#include "foundation/QueueTasks.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

void QueueTasks::PushQueueTask(std::function<void()> task) {
    taskQueue.push_back(std::move(task));
    if (isRuning) return;
    if (Owner().ActiveInHierarchy()) showTask = StartRoutine(Drain(engine::Ref<QueueTasks>(this)));
    if (onStart) onStart();
}

engine::Routine QueueTasks::Drain(engine::Ref<QueueTasks> self) {
    self->isRuning = true;
    // Tested again after each wait, since the component may be destroyed while the routine sleeps.
    while (self && !self->taskQueue.empty()) {
        // Taken off before it runs, so the task can push or clear without meeting itself.
        auto task = std::move(self->taskQueue.front());
        self->taskQueue.pop_front();
        if (task) task();
        if (!self) co_return;
        if (self->isRealTime) {
            auto wait = engine::WaitRealSeconds(self->gapTime);
            co_await wait;
        } else {
            auto wait = engine::WaitSeconds(self->gapTime);
            co_await wait;
        }
    }
    if (!self) co_return;
    self->isRuning = false;
    if (self->onEnd) self->onEnd();
}

void QueueTasks::ClearAllQueueTask() {
    // Moved out first, because a task that pushes would otherwise change the deque under this
    // loop.
    auto waiting = std::move(taskQueue);
    taskQueue.clear();
    for (auto& task : waiting)
        if (task) task();
    if (showTask) StopRoutine(showTask);
    showTask = {};
    taskQueue.clear();
    isRuning = false;
}

void QueueTasks::DequeueAndExcute() {
    if (taskQueue.empty()) return;
    auto task = std::move(taskQueue.front());
    taskQueue.pop_front();
    if (task) task();
}
