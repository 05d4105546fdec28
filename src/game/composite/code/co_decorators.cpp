#include "game/composite/code/co_decorators.h"

#include "engine/async/settled.h"
#include "game/composite/code/co_tasks.h"

namespace zarv::inline Kesra::inline COComposite {
namespace {

COResult Mapped(COResult result, COResult onSuccess, COResult onFailure) {
    return result == COResult::Succeed ? onSuccess : result == COResult::Failed ? onFailure : result;
}

Task<COResult> MappedOnceDone(Task<COResult> work, COResult onSuccess, COResult onFailure) {
    if (co_await Ended(work) == TaskStatus::Cancelled) co_await EndCancelled();
    co_return Mapped(work.Result(), onSuccess, onFailure);
}

}  // namespace

CODecoObject::CODecoObject(CONode node) : COObject(true), target(std::move(node)) {
    if (!target) throw ArgumentNullError("target");
}

int CODecoObject::ChildrenToFetch(std::span<const COObject*> into) const {
    if (into.empty()) return 0;
    into[0] = target.get();
    return 1;
}

Task<COResult> CODecoObject::RunTargetMapping(CancellationToken token, COResult onSuccess, COResult onFailure) {
    Task<COResult> work;
    if (const std::optional<COResult> result = target->RunHere(token, work))
        return Finished(Mapped(*result, onSuccess, onFailure));
    return MappedOnceDone(std::move(work), onSuccess, onFailure).OwnedBy(this);
}

std::shared_ptr<CORepeater> CORepeater::SetRepeatCount(int count) {
    repeatCount = count;
    ResetRepeatCount();
    return std::static_pointer_cast<CORepeater>(shared_from_this());
}

std::shared_ptr<CORepeater> CORepeater::SetStopInFailure(bool stop) {
    stopInFailure = stop;
    return std::static_pointer_cast<CORepeater>(shared_from_this());
}

void CORepeater::ResetRepeatCount() {
    remaining = repeatCount;
    completed = 0;
}

Task<COResult> CORepeater::OnRunning(CancellationToken token) {
    const RunMark run{*this};
    COPause pause;
    ResetRepeatCount();
    while (remaining > 0 || remaining == kForever) {
        // A yield to the loop's frame point. Cancelled, the repeater ends without throwing: an enemy's tree is
        // cancelled many times a second. A yield ends at the next pass, cancelled or not, so the token is asked
        // here before and after it, as a yield that held it would ask: every enemy's tree yields in every other
        // frame, and the yield then neither takes the token's shared count nor fetches it at the pass.
        if (token.IsCancelled()) co_await EndCancelled();
        co_await Yield(loopTiming);
        if (token.IsCancelled()) co_await EndCancelled();
        if (remaining > 0) --remaining;
        Task<COResult> work;
        pause.waiting = nullptr;
        pause.depth = 0;
        pause.descent = 0;
        std::optional<COResult> now = Target()->RunHere(token, work, nullptr, &pause);
        // A run that stopped at a wait below its composites goes on here after it, without a coroutine of theirs.
        while (!now && pause.waiting) {
            bool waited = false;
            std::exception_ptr error;
            try {
                waited = co_await Waited<WaitOfNodeOn>(std::in_place, *pause.waiting, token);
            } catch (...) {
                error = std::current_exception();
            }
            now = COTaskObject::GoOnAfterWait(pause, waited, error, token, work);
        }
        if (!now && co_await Ended(work) == TaskStatus::Cancelled) co_await EndCancelled();
        const COResult result = now ? *now : work.Result();
        ++completed;
        if ((result == COResult::Failed && stopInFailure) || run.WasCancelled()) co_return COResult::Failed;
    }
    co_return COResult::Succeed;
}

}  // namespace zarv::inline Kesra::inline COComposite
