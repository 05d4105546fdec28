/*
 * Takes a node through one run, from its start to the state it leaves, and tells the listeners of
 * each change. `Run` is a thin layer over `RunHere`, which gives a result at once or leaves a
 * task, and passes unfinished work to `Conclude` unless the node's own coroutine concludes itself.
 * Endings that may come late compare their run's number with `runCount` first, so that an old run
 * can't overwrite the state of a newer one.
 */
#include "game/composite/code/co_object.h"

#include "engine/async/settled.h"
#include "engine/core/static.h"
#include "engine/core/type_name.h"
#include "game/composite/code/co_decorators.h"

namespace zarv::inline Kesra::inline COComposite {
namespace {

// `Finished` picks a task by the result's numeric value, so the order of `EnumValues` has to match
// those values from zero up.
Static<std::vector<Task<COResult>>> finishedTasks{[] {
    std::vector<Task<COResult>> tasks;
    for (const COResult result : EnumValues<COResult>()) tasks.push_back(Completed(result));
    return tasks;
}};

// The `co_return` after the throw makes this a coroutine: the error ends up in the task instead of
// leaving the call itself.
Task<COResult> FailedWith(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return COResult::Failed;
}

}  // namespace

COAlreadyRunningException::COAlreadyRunningException(const COObject& node)
    : InvalidOperationError(fmt::format("{} was already running!", FullTypeName(typeid(node)))),
      compositeObject(node) {}

void COObject::WaitOfNodeOn::FetchForResume(bool early) const {
    if (tree) tree->FetchTree(early);
}

Task<COResult> COObject::Run(CancellationToken token) {
    Task<COResult> work;
    if (const std::optional<COResult> result = RunHere(token, work)) return Finished(*result);
    return work;
}

std::optional<COResult> COObject::RunHere(const CancellationToken& token, Task<COResult>& work, bool* waitsWithCaller,
                                          COPause* pause) {
    // The state stays untouched, so the run in progress goes on; only this caller hears of the
    // error, through its task.
    if (state == COResult::Running) {
        work = FailedWith(std::make_exception_ptr(COAlreadyRunningException(*this)));
        return std::nullopt;
    }
    // Clearing the flag hides nothing from an earlier run that was cut off: its `RunMark` still
    // sees that the count has moved on.
    cancelled = false;
    const int run = ++runCount;
    try {
        if (token != lastToken) {
            lastToken = token;
            registration = token.Register([this] { OnCompositeTerminated(); });
        }
        SetState(COResult::Running);
        if (waitsWithCaller && waitsAlone) {
            *waitsWithCaller = true;
            return std::nullopt;
        }
        if (const std::optional<COResult> result =
                runsAtOnce ? static_cast<COAtOnce&>(*this).RunAtOnce(token) : OnRunningHere(token, work, pause)) {
            // A run started again from within its own work leaves the state to the later one.
            return run == runCount ? SetState(*result) : *result;
        }
        // Stopped at a wait that the caller goes on from, with no task.
        if (pause && pause->waiting) return std::nullopt;
        // A coroutine that called `ConcludeItself` sets the state on its own; wrapped in
        // `Conclude` as well, it would tell the listeners twice.
        if (selfConcludingRun != run) {
            if (work.Status() == TaskStatus::Succeeded && run == runCount) return SetState(work.Result());
            work = Conclude(std::move(work), run);
        }
    } catch (...) {
        // An error thrown before there was a task goes the same way as one from a task, so a
        // latest run doesn't stay `Running`.
        work = Conclude(FailedWith(std::current_exception()), run);
    }
    if (work.Status() == TaskStatus::Succeeded) return work.Result();
    return std::nullopt;
}

// Say run 3 is cancelled and run 4 starts before it unwinds: here 3 no longer equals `runCount`,
// so run 3 ends its own task and leaves the state to run 4.
Task<COResult> COObject::Conclude(Task<COResult> work, int run) {
    // A cancelled run unwinds a frame later, when a pooled owner may already have started the next one.
    const auto isLatestRun = [&] { return run == runCount; };
    try {
        if (co_await Ended(work) != TaskStatus::Cancelled) {
            const COResult result = work.Result();
            co_return isLatestRun() ? SetState(result) : result;
        }
    } catch (const zarv::Cancelled&) {
        // The token's callback may have set `Cancelled` already; the test for `Running` keeps the
        // listeners from hearing it again.
        if (isLatestRun() && state == COResult::Running) SetState(COResult::Cancelled);
        throw;
    } catch (...) {
        if (isLatestRun() && state == COResult::Running) SetState(COResult::Failed);
        throw;
    }
    // A cancelled run passes the cancellation on without throwing it: an enemy's tree is cancelled many times a second.
    if (isLatestRun() && state == COResult::Running) SetState(COResult::Cancelled);
    co_await EndCancelled();
    co_return COResult::Cancelled;  // Never reached: the task has ended.
}

COResult COObject::Concluded(RunMark run, COResult result) {
    return run.IsLatest() ? SetState(result) : result;
}

void COObject::ConcludeInError(RunMark run) {
    if (!run.IsLatest() || state != COResult::Running) return;
    try {
        // Throws the exception being handled once more, just to sort it by type; it goes no
        // further than this method.
        throw;
    } catch (const zarv::Cancelled&) {
        SetState(COResult::Cancelled);
    } catch (...) {
        SetState(COResult::Failed);
    }
}

Task<COResult> COObject::Finished(COResult result) {
    return finishedTasks->at(static_cast<std::size_t>(result));
}

void COObject::OnCompositeTerminated() {
    // The registration outlives the run, so the token may be cancelled while nothing runs, and the
    // last result then stands.
    if (state != COResult::Running) return;
    cancelled = true;
    SetState(COResult::Cancelled);
}

// A listener may start the node anew, and then the later state is returned, not `newState`.
COResult COObject::SetState(COResult newState) {
    state = newState;
    OnResultChanged.Invoke(newState);
    return state;
}

// `shared_from_this` needs a node that a shared pointer already owns, and throws
// `std::bad_weak_ptr` otherwise.
std::shared_ptr<CORepeater> COObject::Repeat(FramePoint loopTiming, int repeatCount, bool stopInFailure) {
    return MakeNode<CORepeater>(shared_from_this(), loopTiming)
        ->SetRepeatCount(repeatCount)
        ->SetStopInFailure(stopInFailure);
}

CONode COObject::InvertResult() {
    return MakeNode<COInverter>(shared_from_this());
}

CONode COObject::ReturnSuccess() {
    return MakeNode<COReturnSuccess>(shared_from_this());
}

CONode COObject::ReturnFailure() {
    return MakeNode<COReturnFailure>(shared_from_this());
}

}  // namespace zarv::inline Kesra::inline COComposite
