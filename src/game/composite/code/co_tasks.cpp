#include "game/composite/code/co_tasks.h"

namespace zarv::inline Kesra::inline COComposite {

std::shared_ptr<COParallel> COTaskObject::AppendParallel() {
    std::shared_ptr<COParallel> parallel = COParallel::Create();
    Add(parallel);
    return parallel;
}

void COTaskObject::AddDebug(std::string message) {
    const CONode last = GetLast();
    Add(std::make_shared<CODebug>(last ? last.get() : this, std::move(message)));
}

Task<COResult> COTaskObject::RunInTurn(CancellationToken token, COResult decisive, COResult otherwise) {
    ResetCompositeIterator();
    if (!HasComposite()) return Finished(COResult::Succeed);
    return RunRemaining(std::move(token), RunMark{*this}, decisive, otherwise);
}

Task<COResult> COTaskObject::RunRemaining(CancellationToken token, RunMark run, COResult decisive, COResult otherwise) {
    while (HasComposite()) {
        CONode child = NextComposite();
        if (!child) continue;
        Task<COResult> work = child->Run(token);
        if (work.Status() != TaskStatus::Succeeded)
            return GoOnAfter(std::move(child), std::move(work), std::move(token), run, decisive, otherwise);
        if (run.WasCancelled()) return Finished(COResult::Cancelled);
        if (work.Result() == decisive) return work;
    }
    return Finished(otherwise);
}

Task<COResult> COTaskObject::GoOnAfter(CONode /*keptAlive*/, Task<COResult> work, CancellationToken token, RunMark run,
                                       COResult decisive, COResult otherwise) {
    const COResult result = co_await work;
    if (run.WasCancelled()) co_return COResult::Cancelled;
    if (result == decisive) co_return decisive;
    co_return co_await RunRemaining(std::move(token), run, decisive, otherwise);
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
