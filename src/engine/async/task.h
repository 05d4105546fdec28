#pragma once

#include <source_location>

#include "engine/async/task_core.h"

namespace zarv {

/// A coroutine on the main loop, and a shared handle to it.
///
/// A task starts at once and runs to its first wait. A member coroutine of anything `Tracked` is owned by that
/// thing: it goes on while the owner is inactive and is never resumed once the owner is destroyed. A task with no
/// owner ends with the task that awaits it. Dropping the handle does not stop a task; if it then fails, the error
/// is logged, and a cancellation is silent. Awaiting a task that lost its owner throws `Cancelled`.
///
/// Coroutines take their parameters by value, and a lambda that is a coroutine captures nothing.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ReturningPromise<T> {
        promise_type() = default;

        template <class Self, class... Parameters>
            requires std::is_convertible_v<Self*, const Tracked*>
        explicit promise_type(Self& self, Parameters&...) {
            this->state->SetOwner(&self);
        }

        // The default argument is read where the coroutine starts, so it names the coroutine.
        Task get_return_object(std::source_location start = std::source_location::current()) {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this), start.function_name());
            return Task(this->state);
        }
    };

    /// An empty task counts as one that has succeeded with `T{}`.
    Task() = default;
    explicit Task(detail::TaskState<T>* state) : state(state) { state->Retain(); }
    Task(const Task& other) : state(other.state) {
        if (state) state->Retain();
    }
    Task(Task&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Task() {
        if (state) state->Release();
    }

    TaskStatus Status() const { return state ? state->Status() : TaskStatus::Succeeded; }
    bool IsDone() const { return Status() != TaskStatus::Running; }

    /// The result of a finished task; throws its error or `Cancelled`.
    T Result() const {
        if (state) state->RethrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_default_constructible_v<T>) {
                if (!state) return T{};
            }
            return *state->result;
        }
    }

    /// Lets the task run on with nobody waiting for it.
    void Forget() const {}

    /// Gives a task that has no owner yet this one.
    const Task& OwnedBy(const Tracked* owner) const {
        if (!IsDone() && !state->Owner()) state->SetOwner(owner);
        return *this;
    }

    /// Stops the task where it waits, without unwinding through its `catch` blocks.
    void Abandon() const {
        if (state) state->Abandon();
    }

    class Awaiter {
    public:
        explicit Awaiter(Task task) : task(std::move(task)) {}
        Awaiter(const Awaiter&) = delete;
        ~Awaiter() {
            if (!link.waiter) return;
            task.state->RemoveWaiter(link);
            if (!task.state->Owner()) task.state->Abandon();
        }

        bool await_ready() const { return task.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) {
            link.waiter = waiter.promise().state;
            task.state->AddWaiter(link);
            link.waiter->Suspend();
        }
        T await_resume() const { return task.Result(); }

    private:
        Task task;
        detail::TaskLink link;
    };

    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    detail::TaskState<T>* state = nullptr;
};

/// A task that has already succeeded, for a function that has nothing to wait for.
template <class T>
Task<T> Completed(T result) {
    auto* state = new detail::TaskState<T>;
    Task<T> task(state);
    state->result.emplace(std::move(result));
    state->Finish();
    return task;
}

}  // namespace zarv
