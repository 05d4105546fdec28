#pragma once

#include <concepts>
#include <utility>

#include "engine/async/task.h"
#include "engine/async/wait.h"

// Waits that tell of a cancellation by their result instead of throwing `Cancelled`, and the way to pass it on. A
// cancelled chain of tasks otherwise throws and catches it again in every frame of the chain: an enemy's tree
// is such a chain, and trees are cancelled many times a second. A task that passes a cancellation on this way
// ends as one that `Cancelled` reached the end of would, without running the `catch` blocks around the wait.
namespace zarv {

/// Awaits the task and gives how it ended; its result, or its error, is then read with `Result`.
template <class T>
class [[nodiscard]] Ended {
public:
    explicit Ended(const Task<T>& task) : task(task), awaiter(task) {}

    bool await_ready() const { return awaiter.await_ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        awaiter.await_suspend(waiter);
    }
    TaskStatus await_resume() const { return task.Status(); }

private:
    Task<T> task;
    typename Task<T>::Awaiter awaiter;
};

/// Awaits the frame wait and gives false where it would have thrown `Cancelled`. Its other errors are thrown as
/// ever, but for one raised by a test that has itself cancelled the wait's token: that one counts as the cancellation.
template <std::derived_from<FrameWait> Wait>
class [[nodiscard]] Waited {
public:
    explicit Waited(Wait wait) : wait(std::move(wait)) {}
    /// Builds the wait in place. A frame wait is copied, with the token that it holds, when it is given whole.
    template <class... Args>
    explicit Waited(std::in_place_t, Args&&... args) : wait(std::forward<Args>(args)...) {}

    bool await_ready() const { return wait.await_ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        wait.await_suspend(waiter);
    }
    bool await_resume() const {
        // A wait is ready only once its token is cancelled.
        if (wait.await_ready()) return false;
        wait.await_resume();
        return true;
    }

private:
    Wait wait;
};

/// Ends the awaiting task as cancelled, and never resumes it.
class [[nodiscard]] EndCancelled {
public:
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) noexcept {
        // Just as when `Cancelled` leaves the coroutine: the frame goes, then the waiters resume.
        detail::TaskCore& task = *self.promise().state;
        task.SetOutcome(TaskStatus::Cancelled);
        task.Finish();
    }
    void await_resume() const noexcept {}
};

}  // namespace zarv
