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
    const RunMark run{*this};
    ResetCompositeIterator();
    if (!HasComposite()) co_return COResult::Succeed;
    while (HasComposite()) {
        const CONode child = NextComposite();
        if (!child) continue;
        const COResult result = co_await child->Run(token);
        if (run.WasCancelled()) co_return COResult::Cancelled;
        if (result == decisive) co_return decisive;
    }
    co_return otherwise;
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
