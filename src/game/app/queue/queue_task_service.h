#pragma once

#include <deque>
#include <vector>

#include "game/app/queue/queue_task.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Runs tasks one at a time: by priority, and within one priority in the order in which they came.
class QueueTaskService : public RBehaviour, public IQueueTaskService {
public:
    void Describe(Fields& fields) override { fields("priorityKeyList", priorityKeyList); }
    void Validate() override;

    void AddTask(Ref<IQueueTask> task) override;
    bool IsRunning() const { return running; }

private:
    Task<> RunUntilEmpty();
    Ref<IQueueTask> TakeNext();

    /// Highest first.
    std::vector<std::string> priorityKeyList{std::string(IQueueTask::kDefaultKey)};
    std::map<std::string, std::deque<Ref<IQueueTask>>> queues;
    bool running = false;
};

}  // namespace zarv
