#include "game/composite/code/co_tasks.h"

#include "engine/async/settled.h"
#include "engine/core/static.h"

namespace zarv::inline Kesra::inline COComposite {

std::shared_ptr<COParallel> COTaskObject::AppendParallel() {
    std::shared_ptr<COParallel> parallel = COParallel::Create();
    Add(parallel);
    return parallel;
}

void COTaskObject::AddDebug(std::string message) {
    const CONode last = GetLast();
    Add(MakeNode<CODebug>(last ? last.get() : this, std::move(message)));
}

void COTaskObject::Remove(const CONode& node) {
    if (CurrentState() == COResult::Running && std::ranges::count(GetCompositeCollection(), node) > 0) {
        if (!removedInRun) removedInRun = std::make_unique<std::vector<CONode>>();
        removedInRun->push_back(node);
    }
    RemoveComposite(node);
}

void COTaskObject::OnCompositeCollectionChanged() {
    const std::vector<CONode>& children = GetCompositeCollection();
    for (int place = 0; place < kNearChildren; ++place)
        nearChildren[place] = place < std::ssize(children) ? children[place].get() : nullptr;
    fetchAheadNoted = false;
}

void COTaskObject::FetchChildren() const {
    const int near = std::min(CompositeCount(), kNearChildren);
    for (int place = 0; place < near; ++place) __builtin_prefetch(nearChildren[place]);
}

int COTaskObject::ChildrenToFetch(std::span<const COObject*> into) const {
    const int count = std::min({CompositeCount(), kNearChildren, static_cast<int>(into.size())});
    for (int place = 0; place < count; ++place) into[place] = nearChildren[place];
    return count;
}

void COTaskObject::NoteFetchAhead() {
    fetchAheadNoted = true;
    const auto here = reinterpret_cast<std::intptr_t>(this);
    int noted = 0;
    for (int place = 0; place < kNearChildren; ++place) {
        fetchFrom[place] = static_cast<std::uint8_t>(noted);
        const COObject* child = nearChildren[place];
        if (!child || !child->fetchesChildren) continue;
        std::array<const COObject*, kFetchAhead> below{};
        const int count = child->ChildrenToFetch(std::span(below).first(kFetchAhead - noted));
        for (const COObject* node : std::span(below).first(count)) {
            const std::intptr_t distance = reinterpret_cast<std::intptr_t>(node) - here;
            const std::intptr_t steps = distance / kFetchStep;
            // A node too far away to note is left to the hardware.
            if (node && steps * kFetchStep == distance && steps == static_cast<std::int16_t>(steps))
                fetchAhead[noted++] = static_cast<std::int16_t>(steps);
        }
    }
    fetchFrom[kNearChildren] = static_cast<std::uint8_t>(noted);
}

Task<COResult> COTaskObject::RunInTurn(CancellationToken token, COResult decisive, COResult otherwise) {
    Task<COResult> work;
    if (const std::optional<COResult> outcome = RunInTurnHere(token, decisive, otherwise, work, nullptr))
        return Finished(*outcome);
    return work;
}

namespace {

Task<COResult> EndsCancelled() {
    co_await EndCancelled();
    co_return COResult::Cancelled;  // Never reached: the task has ended.
}

/// The task of a run that a cancellation ended after a pause: it is shared, as finished tasks are.
Static<Task<COResult>> cancelledTask{EndsCancelled};

/// The lines of a node that its run reads: what it calls and who listens in the first, its state and its runs in the
/// second, and in the third the start of what the node itself holds. A node made in a `CONodeBlock` begins a line,
/// and asked for by its first line alone it would still keep its parent waiting for the other two. The nodes below
/// the children are asked for by their first line only: more would crowd out the children's own.
constexpr std::uintptr_t kLinesOfARun = 3;
constexpr std::uintptr_t kLineBytes = 64;

/// Only a hint, which is why a missing child may be asked for too: nothing changes but the time.
void FetchForRun(const COObject* node) {
    const auto start = reinterpret_cast<std::uintptr_t>(node);
    for (std::uintptr_t line = 0; line < kLinesOfARun; ++line)
        __builtin_prefetch(reinterpret_cast<const void*>(start + line * kLineBytes));
}

/// Takes a composite's level of a pause for as long as it runs its children.
class Descent {
public:
    explicit Descent(COPause* pause) : pause(pause && pause->descent < COPause::kLevels ? pause : nullptr) {
        if (this->pause) level = this->pause->descent++;
    }
    Descent(const Descent&) = delete;
    Descent& operator=(const Descent&) = delete;
    ~Descent() {
        if (pause) --pause->descent;
    }

    /// The pause that the composite and its children may stop in, if there is room for them.
    COPause* Pause() const { return pause; }
    int Level() const { return level; }

private:
    COPause* pause;
    int level = 0;
};

}  // namespace

std::optional<COResult> COTaskObject::RunInTurnHere(const CancellationToken& token, COResult decisive,
                                                    COResult otherwise, Task<COResult>& work, COPause* pause) {
    if (removedInRun) removedInRun->clear();
    ResetCompositeIterator();
    if (!HasComposite()) return COResult::Succeed;
    const RunMark run{*this};
    const Descent descent(pause);
    Turns turns = TakeTurns(token, run, decisive, otherwise, descent.Pause());
    if (turns.result) return turns.result;
    // A run that has been cut off and started again leaves the state to the new one.
    const RunMark waiter = run.IsLatest() ? ConcludeItself() : run;
    if (COPause* const stop = descent.Pause(); stop && (turns.waitsHere || turns.paused)) {
        if (turns.waitsHere) {
            stop->waiting = turns.waiting;
            stop->waitingRun = turns.waiting->runCount;
            stop->depth = descent.Level() + 1;
        }
        stop->levels[descent.Level()] = {this, waiter.run, decisive, otherwise};
        return std::nullopt;
    }
    CONode waiting = turns.waiting->shared_from_this();
    work = GoOnAfter(std::move(waiting), std::move(turns), token, waiter, decisive, otherwise);
    return std::nullopt;
}

COTaskObject::Turns COTaskObject::TakeTurns(const CancellationToken& token, RunMark run, COResult decisive,
                                            COResult otherwise, COPause* pause) {
    // The children lie apart in memory and each of them is read at once: asking for all of them, and then for what
    // each of them comes to first, overlaps the waits for memory of a tree that every enemy runs in every frame.
    const int from = CurrentIndex();
    for (int next = from; next < CompositeCount(); ++next) FetchForRun(ChildAt(next));
    if (!fetchAheadNoted) NoteFetchAhead();
    const auto here = reinterpret_cast<std::intptr_t>(this);
    for (int slot = fetchFrom[std::min(from, kNearChildren)]; slot < fetchFrom[kNearChildren]; ++slot)
        __builtin_prefetch(reinterpret_cast<const void*>(here + fetchAhead[slot] * kFetchStep));
    for (int next = std::max(from, kNearChildren); next < CompositeCount(); ++next) {
        if (const COObject* child = ChildAt(next)) child->FetchChildren();
    }
    while (HasComposite()) {
        COObject* child = ChildAt(TakeCompositeIndex());
        if (!child) continue;
        Task<COResult> work;
        bool waitsHere = false;
        const std::optional<COResult> result = child->RunHere(token, work, &waitsHere, pause);
        if (!result) {
            return {.waiting = child,
                    .work = std::move(work),
                    .waitsHere = waitsHere,
                    .paused = !waitsHere && pause && pause->waiting};
        }
        if (run.WasCancelled()) return {.result = COResult::Cancelled};
        if (*result == decisive) return {.result = decisive};
    }
    return {.result = otherwise};
}

Task<COResult> COTaskObject::GoOnAfter(CONode waiting, Turns turns, CancellationToken token, RunMark run,
                                       COResult decisive, COResult otherwise) {
    // One coroutine waits for each child in turn that does not finish at once, and then sets the state.
    COResult outcome = otherwise;
    // A cancellation is passed on without being thrown, but ends each run just as `ConcludeInError` would.
    bool cancelled = false;
    try {
        for (;;) {
            COResult result = COResult::Succeed;
            if (turns.waitsHere) {
                // The child's own run would have waited just so, and then concluded itself.
                const RunMark childRun{*waiting};
                try {
                    cancelled = !co_await Waited<WaitOfNodeOn>(std::in_place, *waiting, token);
                } catch (...) {
                    waiting->ConcludeInError(childRun);
                    throw;
                }
                if (cancelled) {
                    if (childRun.IsLatest() && waiting->state == COResult::Running)
                        waiting->SetState(COResult::Cancelled);
                    break;
                }
                result = waiting->Concluded(childRun, COResult::Succeed);
            } else {
                cancelled = co_await Ended(turns.work) == TaskStatus::Cancelled;
                if (cancelled) break;
                result = turns.work.Result();
            }
            if (run.WasCancelled()) {
                outcome = COResult::Cancelled;
                break;
            }
            if (result == decisive) {
                outcome = decisive;
                break;
            }
            turns = TakeTurns(token, run, decisive, otherwise);
            if (turns.result) {
                outcome = *turns.result;
                break;
            }
            waiting = turns.waiting->shared_from_this();
        }
    } catch (...) {
        ConcludeInError(run);
        throw;
    }
    if (cancelled) {
        if (run.IsLatest() && CurrentState() == COResult::Running) SetState(COResult::Cancelled);
        co_await EndCancelled();
    }
    co_return Concluded(run, outcome);
}

std::optional<COResult> COTaskObject::GoOnAfterWait(COPause& pause, bool waited, const std::exception_ptr& error,
                                                    const CancellationToken& token, Task<COResult>& work) {
    GoneOn outermost = GoOnAt(pause, 0, waited, error, token);
    switch (outermost.way) {
        case GoneOn::Way::Ended: return outermost.result;
        case GoneOn::Way::Cancelled: work = *cancelledTask; break;
        case GoneOn::Way::Paused: break;
        case GoneOn::Way::Working: work = std::move(outermost.work); break;
    }
    return std::nullopt;
}

COTaskObject::GoneOn COTaskObject::GoOnAt(COPause& pause, int level, bool waited, const std::exception_ptr& error,
                                          const CancellationToken& token) {
    try {
        return pause.levels[level].composite->GoOnAtHere(pause, level, waited, error, token);
    } catch (const zarv::Cancelled&) {
        // As a coroutine that `Cancelled` left ends: cancelled, which its parent hears as such.
        return {.way = GoneOn::Way::Cancelled};
    }
}

COTaskObject::GoneOn COTaskObject::GoOnAtHere(COPause& pause, int level, bool waited, const std::exception_ptr& error,
                                              const CancellationToken& token) {
    // The body of `GoOnAfter` from where its wait ends, step for step.
    const COPause::Level at = pause.levels[level];
    const RunMark run{*this, at.run};
    COResult outcome = at.otherwise;
    bool cancelled = false;
    try {
        COResult result = COResult::Succeed;
        if (level + 1 == pause.depth) {
            COObject& waiting = *std::exchange(pause.waiting, nullptr);
            const RunMark childRun{waiting, pause.waitingRun};
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (...) {
                    waiting.ConcludeInError(childRun);
                    throw;
                }
            }
            cancelled = !waited;
            if (cancelled) {
                if (childRun.IsLatest() && waiting.state == COResult::Running) waiting.SetState(COResult::Cancelled);
            } else {
                result = waiting.Concluded(childRun, COResult::Succeed);
            }
        } else {
            GoneOn inner = GoOnAt(pause, level + 1, waited, error, token);
            switch (inner.way) {
                case GoneOn::Way::Ended: result = inner.result; break;
                case GoneOn::Way::Cancelled: cancelled = true; break;
                case GoneOn::Way::Paused: return inner;
                case GoneOn::Way::Working: {
                    COTaskObject& child = *pause.levels[level + 1].composite;
                    Turns turns{.waiting = &child, .work = std::move(inner.work)};
                    return {.way = GoneOn::Way::Working,
                            .work = GoOnAfter(child.shared_from_this(), std::move(turns), token, run, at.decisive,
                                              at.otherwise)};
                }
            }
        }
        if (!cancelled) {
            if (run.WasCancelled()) {
                outcome = COResult::Cancelled;
            } else if (result == at.decisive) {
                outcome = at.decisive;
            } else {
                pause.descent = level + 1;
                Turns turns = TakeTurns(token, run, at.decisive, at.otherwise, &pause);
                if (turns.result) {
                    outcome = *turns.result;
                } else if (turns.waitsHere || turns.paused) {
                    if (turns.waitsHere) {
                        pause.waiting = turns.waiting;
                        pause.waitingRun = turns.waiting->runCount;
                        pause.depth = level + 1;
                    }
                    return {.way = GoneOn::Way::Paused};
                } else {
                    CONode waiting = turns.waiting->shared_from_this();
                    return {
                        .way = GoneOn::Way::Working,
                        .work = GoOnAfter(std::move(waiting), std::move(turns), token, run, at.decisive, at.otherwise)};
                }
            }
        }
    } catch (...) {
        ConcludeInError(run);
        throw;
    }
    if (cancelled) {
        if (run.IsLatest() && CurrentState() == COResult::Running) SetState(COResult::Cancelled);
        return {.way = GoneOn::Way::Cancelled};
    }
    return {.result = Concluded(run, outcome)};
}

Task<COResult> COParallel::OnRunning(CancellationToken token) {
    const RunMark run{*this};
    pending.clear();
    for (ResetCompositeIterator(); HasComposite();) {
        if (const CONode child = NextComposite()) pending.push_back(child->Run(token));
    }
    for (std::size_t slot = 0; slot < pending.size(); ++slot) {
        // Taken out, so that only errors which nobody came to await are left to be logged.
        const COResult result = co_await std::exchange(pending[slot], {});
        if (run.WasCancelled()) co_return COResult::Cancelled;
        if (result == COResult::Failed) co_return COResult::Failed;
    }
    co_return COResult::Succeed;
}

}  // namespace zarv::inline Kesra::inline COComposite
