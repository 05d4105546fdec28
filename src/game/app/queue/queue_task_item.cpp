/*
 * Joins the queue once per activation and holds its turn until the flag drops; an item deactivated
 * while it waits ends its turn at once.
 */
#include "game/app/queue/queue_task_item.h"

#include "engine/async/wait.h"
#include "engine/scene/bound_call.h"

namespace zarv {

void QueueTaskItem::DescribeOperations(Operations& operations) {
    operations("Activate", this, &QueueTaskItem::Activate)("Deactivate", this, &QueueTaskItem::Deactivate);
}

void QueueTaskItem::Activate() {
    if (std::exchange(isRunning, true)) return;
    queueTaskService->AddTask(this);
}

Task<> QueueTaskItem::RunQueued() {
    co_await While([this] { return isRunning; });
}

}  // namespace zarv
