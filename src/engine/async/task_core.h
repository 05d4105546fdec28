#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/tracked.h"

namespace zarv {

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

namespace detail {

/// Takes its memory from the pool of task frames.
struct Pooled {
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
};

class TaskCore;

/// One task's place in the queue of those who await another.
struct TaskLink {
    TaskCore* waiter = nullptr;
    TaskLink* next = nullptr;
};

/// What a task's frame and its handles share. It outlives the frame for as long as a handle does.
class TaskCore : public Possession, public Pooled {
public:
    virtual ~TaskCore();

    void Retain() { ++references; }
    void Release() {
        if (--references == 0) delete this;
    }

    TaskStatus Status() const { return status; }
    /// Throws what ended the task, unless it succeeded.
    void RethrowUnlessSucceeded();

    /// `function` names the coroutine, for reports of tasks that never ended.
    void Begin(std::coroutine_handle<> coroutine, const char* function = nullptr);
    /// Called by every awaiter. False means that the task was abandoned while it ran and that its frame,
    /// the awaiter included, has just been destroyed.
    bool Suspend();
    void Resume();
    /// Asks the processor for the start of the frame, which resuming reads first. Only a hint.
    void FetchFrame() const { __builtin_prefetch(frame.address()); }
    /// Notes the exception in flight as the outcome.
    void CatchCurrent();
    void SetOutcome(TaskStatus ending, std::exception_ptr exception = nullptr);
    /// Frees the frame, publishes the outcome and resumes the waiters.
    void Finish();
    /// Stops the task for good: now when it is waiting, at its next wait when it is running.
    void Abandon();

    void AddWaiter(TaskLink& link);
    void RemoveWaiter(TaskLink& link);

    static int LiveCount();
    /// Each task that still has its frame: the function that started it, and its owner's path where it has one.
    static std::vector<std::string> LiveTasks();
    /// Resumes those who awaited a task that has since been abandoned.
    static void WakeWaitersOfAbandoned();
    static void AbandonAll();

private:
    void OnOwnerEnded() override { Abandon(); }
    void DestroyFrame();
    void WakeWaiters();

    int references = 0;
    const char* startedIn = nullptr;
    TaskStatus status = TaskStatus::Running;
    TaskStatus outcome = TaskStatus::Succeeded;
    bool suspended = false;
    bool abandoned = false;
    std::coroutine_handle<> frame;
    TaskLink* waiters = nullptr;
    TaskCore* older = nullptr;
    TaskCore* newer = nullptr;
    std::exception_ptr error;
    /// Where the error arose, until someone has looked at it.
    std::unique_ptr<std::string> unreportedAt;
};

template <class T>
struct TaskState final : TaskCore {
    std::optional<T> result;
};

template <>
struct TaskState<void> final : TaskCore {};

template <class T>
struct PromiseBase : Pooled {
    struct FinalAwaiter : std::suspend_always {
        TaskCore* core;
        void await_suspend(std::coroutine_handle<>) noexcept { core->Finish(); }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, state}; }
    void unhandled_exception() { state->CatchCurrent(); }

    TaskState<T>* state = new TaskState<T>;
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
    void return_value(T value) { this->state->result.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
    void return_void() {}
};

}  // namespace detail
}  // namespace zarv
