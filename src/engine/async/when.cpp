#include "engine/async/when.h"

#include "engine/async/completion_source.h"

namespace zarv {
namespace {

/// Watches tasks until enough of them have succeeded or one has not, and stops watching when it goes.
class Quorum {
public:
    Quorum(const std::vector<Task<>>& tasks, std::size_t needed) : missing(needed) {
        for (int index = 0; index < std::ssize(tasks); ++index) watchers.push_back(Watch(tasks[index], index));
    }
    Quorum(const Quorum&) = delete;
    ~Quorum() {
        for (const Task<>& watcher : watchers) watcher.Abandon();
    }

    /// Gives the index of the task that made the quorum.
    Task<int> Reached() const { return outcome.GetTask(); }

private:
    Task<> Watch(Task<> task, int index) {
        // Setting the outcome resumes the waiter, which destroys this quorum.
        const CompletionSource<int> result = outcome;
        std::exception_ptr error;
        try {
            co_await task;
        } catch (...) {
            error = std::current_exception();
        }
        if (task.Status() == TaskStatus::Cancelled) {
            result.Cancel();
        } else if (error) {
            result.SetError(error);
        } else if (!result.IsDone() && --missing == 0) {
            result.SetResult(index);
        }
    }

    std::size_t missing;
    CompletionSource<int> outcome;
    std::vector<Task<>> watchers;
};

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty()) co_return;
    const Quorum all(tasks, tasks.size());
    co_await all.Reached();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw ArgumentError("there is no task to wait for");
    const Quorum any(tasks, 1);
    co_return co_await any.Reached();
}

}  // namespace zarv
