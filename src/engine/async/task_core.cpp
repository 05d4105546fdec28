/*
 * Carries a coroutine task from its start to its end: frame, reference count, outcome and queue of
 * waiters, with a pool of size classes behind the memory. A task that begins is linked into a list
 * of live frames and then alternates between running and suspended. It ends by finishing, which
 * resumes its waiters on the spot, or by being abandoned, which leaves them to a later call. Both
 * endings settle the status before the frame goes, since destructors in the frame can reach this
 * task and others.
 */
#include "engine/async/task_core.h"

#include <cxxabi.h>

#include <array>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"

namespace zarv::detail {
namespace {

constexpr std::size_t kSizeStep = 64;
/// The sanitizers have to see every frame come and go.
constexpr std::size_t kSizeClasses = __has_feature(address_sanitizer) ? 0 : 32;

struct FreeBlock {
    FreeBlock* next;
};

constinit std::array<FreeBlock*, kSizeClasses> freeBlocks{};
constinit TaskCore* newestWithFrame = nullptr;
constinit int framesAlive = 0;
constinit std::vector<TaskCore*> abandonedWithWaiters;

}  // namespace

// Class c hands out blocks of (c + 1) * 64 bytes: 100 bytes fall in class 1 and get 128. With 32
// classes, 2048 bytes or more go to the heap.
void* Pooled::operator new(std::size_t size) {
    const std::size_t sizeClass = size / kSizeStep;
    if (sizeClass >= freeBlocks.size()) return ::operator new(size);
    if (FreeBlock* block = freeBlocks[sizeClass]) return std::exchange(freeBlocks[sizeClass], block->next);
    return ::operator new((sizeClass + 1) * kSizeStep);
}

void Pooled::operator delete(void* memory, std::size_t size) {
    const std::size_t sizeClass = size / kSizeStep;
    if (sizeClass >= freeBlocks.size()) return ::operator delete(memory);
    // The link is written into the freed block itself. The size must be the one it was allocated
    // with, or the block joins the list of another class.
    freeBlocks[sizeClass] = new (memory) FreeBlock{freeBlocks[sizeClass]};
}

TaskCore::~TaskCore() {
    if (!unreportedAt) return;
    try {
        std::rethrow_exception(error);
    } catch (...) {
        Log::CurrentException(*unreportedAt);
    }
}

void TaskCore::RethrowUnlessSucceeded() {
    switch (status) {
        case TaskStatus::Succeeded: return;
        case TaskStatus::Running: throw InvalidOperationError("the task has not ended yet");
        case TaskStatus::Cancelled: throw Cancelled{};
        case TaskStatus::Failed: unreportedAt.reset(); std::rethrow_exception(error);
    }
}

void TaskCore::Begin(std::coroutine_handle<> coroutine, const char* function) {
    Retain();
    startedIn = function;
    frame = coroutine;
    older = std::exchange(newestWithFrame, this);
    if (older) older->newer = this;
    ++framesAlive;
}

void TaskCore::DestroyFrame() {
    SetOwner(nullptr);
    if (!frame) return;
    (newer ? newer->older : newestWithFrame) = older;
    if (older) older->newer = newer;
    --framesAlive;
    // Unlinked and cleared before the destructors run: an awaiter in this frame may abandon the
    // ownerless task it awaited, which edits the same list.
    std::exchange(frame, nullptr).destroy();
    // The frame's own reference; callers hold another.
    --references;
}

bool TaskCore::Suspend() {
    suspended = true;
    if (!abandoned) return true;
    Abandon();
    return false;
}

void TaskCore::Resume() {
    suspended = false;
    // Nothing may touch the task after this: it can end inside the call and be deleted.
    frame.resume();
}

void TaskCore::CatchCurrent() {
    // Read from the exception in flight rather than thrown again to be caught by type: a cancelled chain of tasks
    // passes through here once for each of them, and nothing derives from `Cancelled`.
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type && *type == typeid(Cancelled)) return SetOutcome(TaskStatus::Cancelled);
    SetOutcome(TaskStatus::Failed, std::current_exception());
    // The owner is named now because `DestroyFrame` detaches it long before the destructor may log
    // the error.
    unreportedAt = std::make_unique<std::string>(Owner() ? "a task of " + Owner()->DebugName() : "a task");
}

void TaskCore::SetOutcome(TaskStatus ending, std::exception_ptr exception) {
    outcome = ending;
    error = std::move(exception);
}

void TaskCore::Finish() {
    Retain();
    status = outcome;
    DestroyFrame();
    WakeWaiters();
    Release();
}

void TaskCore::Abandon() {
    if (status != TaskStatus::Running) return;
    abandoned = true;
    // A running frame cannot be destroyed under itself, so only the mark stays, for `Suspend` to
    // act on.
    if (frame && !suspended) return;

    Retain();
    status = TaskStatus::Cancelled;
    DestroyFrame();
    // Waiters hear of it at the next update: no game code runs in the middle of a destruction.
    if (waiters) return abandonedWithWaiters.push_back(this);
    Release();
}

void TaskCore::AddWaiter(TaskLink& link) {
    TaskLink** end = &waiters;
    while (*end) end = &(*end)->next;
    *end = &link;
}

void TaskCore::RemoveWaiter(TaskLink& link) {
    TaskLink** at = &waiters;
    while (*at != &link) at = &(*at)->next;
    *at = link.next;
}

void TaskCore::WakeWaiters() {
    while (TaskLink* link = waiters) {
        waiters = link->next;
        // Unlinked and cleared first: the link lies in the waiter's frame, whose awaiter would
        // otherwise try to remove it again.
        std::exchange(link->waiter, nullptr)->Resume();
    }
}

int TaskCore::LiveCount() {
    return framesAlive;
}

std::vector<std::string> TaskCore::LiveTasks() {
    std::vector<std::string> tasks;
    for (const TaskCore* task = newestWithFrame; task; task = task->older) {
        const std::string function = task->startedIn ? task->startedIn : "a coroutine";
        tasks.push_back(task->Owner() ? fmt::format("{} of {}", function, task->Owner()->DebugName()) : function);
    }
    return tasks;
}

void TaskCore::WakeWaitersOfAbandoned() {
    for (TaskCore* task : std::exchange(abandonedWithWaiters, {})) {
        task->WakeWaiters();
        // Gives back the reference that `Abandon` kept for the list.
        task->Release();
    }
}

// Stops at a newest task that is still running: `Abandon` would only mark it, and the loop would
// never end.
void TaskCore::AbandonAll() {
    while (newestWithFrame && newestWithFrame->suspended) newestWithFrame->Abandon();
    for (TaskCore* task : std::exchange(abandonedWithWaiters, {})) task->Release();
}

}  // namespace zarv::detail
