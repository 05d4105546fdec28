#include "game/composite/code/co_tasks.h"

#include "engine/async/settled.h"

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
    if (const std::optional<COResult> outcome = RunInTurnHere(token, decisive, otherwise, work))
        return Finished(*outcome);
    return work;
}

std::optional<COResult> COTaskObject::RunInTurnHere(const CancellationToken& token, COResult decisive,
                                                    COResult otherwise, Task<COResult>& work) {
    if (removedInRun) removedInRun->clear();
    ResetCompositeIterator();
    if (!HasComposite()) return COResult::Succeed;
    const RunMark run{*this};
    Turns turns = TakeTurns(token, run, decisive, otherwise);
    if (turns.result) return turns.result;
    // A run that has been cut off and started again leaves the state to the new one.
    const RunMark waiter = run.IsLatest() ? ConcludeItself() : run;
    CONode waiting = turns.waiting->shared_from_this();
    work = GoOnAfter(std::move(waiting), std::move(turns), token, waiter, decisive, otherwise);
    return std::nullopt;
}

COTaskObject::Turns COTaskObject::TakeTurns(const CancellationToken& token, RunMark run, COResult decisive,
                                            COResult otherwise) {
    // The children lie apart in memory and each of them is read at once: asking for all of them, and then for what
    // each of them comes to first, overlaps the waits for memory of a tree that every enemy runs in every frame.
    const int from = CurrentIndex();
    for (int next = from; next < CompositeCount(); ++next) __builtin_prefetch(ChildAt(next));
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
        const std::optional<COResult> result = child->RunHere(token, work, &waitsHere);
        if (!result) return {.waiting = child, .work = std::move(work), .waitsHere = waitsHere};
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
                    cancelled = !co_await Waited<WaitOfNode>(std::in_place, *waiting, token);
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
