/*
 * Drains the queued tasks through a single loop: AddTask files a task under its key and starts the
 * loop unless it is running, and TakeNext picks what runs next.
 */
#include "game/app/queue/queue_task_service.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zarv {

void QueueTaskService::Validate() {
    // AddTask falls back to the default key and TakeNext visits only listed keys, so without this
    // entry such tasks would never be taken.
    if (std::ranges::count(priorityKeyList, IQueueTask::kDefaultKey) == 0) {
        throw ArgumentError(fmt::format("priorityKeyList lacks {}", IQueueTask::kDefaultKey));
    }
}

void QueueTaskService::AddTask(Ref<IQueueTask> task) {
    std::string key = task->Priority();
    if (std::ranges::count(priorityKeyList, key) == 0) {
        Log::Warning("PRIORITY KEY NOT FOUND IN QUEUE TASK SERVICE IN PRIORITY LIST!");
        key = IQueueTask::kDefaultKey;
    }
    queues[key].push_back(task);
    if (!running) Run(RunUntilEmpty());
}

Task<> QueueTaskService::RunUntilEmpty() {
    running = true;
    while (const Ref<IQueueTask> task = TakeNext()) {
        // A task that throws is logged and the loop goes on; otherwise running would stay true and
        // no later task would start.
        try {
            OnRunningStateChanged.Invoke(true);
            co_await task->RunQueued();
        } catch (...) {
            Log::CurrentException(DebugName());
        }
    }
    // Cleared before the event, so that a listener that adds a task starts a new loop.
    running = false;
    OnRunningStateChanged.Invoke(false);
}

Ref<IQueueTask> QueueTaskService::TakeNext() {
    // Searched from the top for each task, so a newcomer with a higher key goes before older tasks
    // with lower ones.
    for (const std::string& key : priorityKeyList) {
        auto& queue = queues[key];
        while (!queue.empty()) {
            const Ref<IQueueTask> task = queue.front();
            queue.pop_front();
            if (task) return task;
        }
    }
    return nullptr;
}

}  // namespace zarv
