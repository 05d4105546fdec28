#pragma once

#include "game/app/queue/queue_task.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Holds a place in the queue of tasks from `Activate` until `Deactivate`.
class QueueTaskItem : public RBehaviour, public IQueueTask {
public:
    void DescribeOperations(Operations& operations) override;
    void Construct(IQueueTaskService& service) { queueTaskService = service; }

    void Activate();
    void Deactivate() { isRunning = false; }
    Task<> RunQueued() override;

private:
    Ref<IQueueTaskService> queueTaskService;
    bool isRunning = false;
};

}  // namespace zarv
