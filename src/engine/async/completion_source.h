#pragma once

#include "engine/async/task.h"

namespace zarv {

/// A task that is finished by hand. The first outcome holds, and waiters resume inside the call that sets it.
/// Copies share the task.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return task; }
    bool IsDone() const { return task.IsDone(); }

    /// Each of these returns false when the task had already ended.
    template <class... Result>
    bool SetResult(Result&&... result) const {
        if (IsDone()) return false;
        if constexpr (!std::is_void_v<T>) state->result.emplace(std::forward<Result>(result)...);
        return End(TaskStatus::Succeeded, nullptr);
    }
    bool SetError(std::exception_ptr error) const { return End(TaskStatus::Failed, std::move(error)); }
    bool Cancel() const { return End(TaskStatus::Cancelled, nullptr); }

private:
    bool End(TaskStatus status, std::exception_ptr error) const {
        if (IsDone()) return false;
        state->SetOutcome(status, std::move(error));
        state->Finish();
        return true;
    }

    detail::TaskState<T>* state = new detail::TaskState<T>;
    Task<T> task{state};
};

}  // namespace zarv
