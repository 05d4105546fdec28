#include "game/composite/code/co_decorators.h"

namespace zarv::inline Kesra::inline COComposite {
namespace {

COResult Mapped(COResult result, COResult onSuccess, COResult onFailure) {
    return result == COResult::Succeed ? onSuccess : result == COResult::Failed ? onFailure : result;
}

Task<COResult> MappedOnceDone(Task<COResult> work, COResult onSuccess, COResult onFailure) {
    co_return Mapped(co_await work, onSuccess, onFailure);
}

}  // namespace

CODecoObject::CODecoObject(CONode node) : COObject(true), target(std::move(node)) {
    if (!target) throw ArgumentNullError("target");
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
    ResetRepeatCount();
    while (remaining > 0 || remaining == kForever) {
        co_await Yield(loopTiming, token);
        if (remaining > 0) --remaining;
        Task<COResult> work;
        const std::optional<COResult> now = Target()->RunHere(token, work);
        const COResult result = now ? *now : co_await work;
        ++completed;
        if ((result == COResult::Failed && stopInFailure) || run.WasCancelled()) co_return COResult::Failed;
    }
    co_return COResult::Succeed;
}

}  // namespace zarv::inline Kesra::inline COComposite
