#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"

namespace zarv {

/// Scripted work that wants the whole screen, such as a cinematic.
class IQueueTask {
public:
    static constexpr std::string_view kDefaultKey = "DEFAULT";

    virtual ~IQueueTask() = default;

    /// The key of the queue that it joins.
    virtual std::string Priority() const { return std::string(kDefaultKey); }
    virtual Task<> RunQueued() = 0;
};

class IQueueTaskService {
public:
    /// True as each task starts, false when none is left.
    Event<bool> OnRunningStateChanged;

    /// A task that is destroyed before its turn is skipped.
    virtual void AddTask(Ref<IQueueTask> task) = 0;

protected:
    virtual ~IQueueTaskService() = default;
};

}  // namespace zarv
