#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"

namespace zarv {

/// The conditions that keep an object locked. Ask once when the system is up, and if they fail, wait for the event.
class IConditionHandler {
public:
    /// Raised once, when the last unmet condition turns met.
    Event<> OnConditionsMet;

    /// Gathers and evaluates the conditions. The task has already finished, and no event is raised.
    virtual Task<bool> DidConditionPassed() = 0;
    /// Sets the player level that the object's level condition asks for, adding one if there is none.
    virtual void OverrideRequirmentLevel(int level) = 0;

protected:
    virtual ~IConditionHandler() = default;
};

}  // namespace zarv
