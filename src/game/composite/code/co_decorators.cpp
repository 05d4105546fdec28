#include "game/composite/code/co_decorators.h"

#include "engine/async/settled.h"
#include "engine/core/prefetch.h"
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

namespace {

constexpr std::uintptr_t kLineBytes = 64;
/// What a run of a node reads lies in its first lines.
constexpr std::uintptr_t kLinesOfANode = 3;

/// The repeater's yield to the next pass, which asks for its tree ahead of its turn.
class TreeYield final : public FrameWait {
public:
    TreeYield(const CORepeater& repeater, FramePoint point) : FrameWait(point, {}), repeater(repeater) {
        FetchesForResume();
    }

private:
    void FetchForResume(bool early) const override { repeater.FetchTree(early); }

    const CORepeater& repeater;
};

}  // namespace

void CORepeater::FetchTree(bool early) const {
    if (early) {
        FetchWhole(*this);
        return;
    }
    FetchLastToken();
    for (const COObject* node : std::span(notedNodes).first(notedNodeCount)) {
        const auto start = reinterpret_cast<std::uintptr_t>(node);
        for (std::uintptr_t line = 0; line < kLinesOfANode; ++line)
            __builtin_prefetch(reinterpret_cast<const void*>(start + line * kLineBytes));
    }
    for (const void* part : std::span(notedParts).first(notedPartCount)) __builtin_prefetch(part);
}

void CORepeater::NoteTree() {
    runsUntilNote = kRunsPerNote;
    int count = 0;
    notedNodes[count++] = Target().get();
    for (int at = 0; at < count && count < kNotedNodes; ++at) {
        if (const COObject* node = notedNodes[at])
            count += node->ChildrenToFetch(std::span(notedNodes).subspan(static_cast<std::size_t>(count)));
    }
    notedNodeCount = count;
    int parts = 0;
    for (const COObject* node : std::span(notedNodes).first(count)) {
        if (node && parts < kNotedParts)
            parts += node->PartsToFetch(std::span(notedParts).subspan(static_cast<std::size_t>(parts)));
    }
    notedPartCount = parts;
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
        co_await TreeYield(*this, loopTiming);
        if (token.IsCancelled()) co_await EndCancelled();
        if (--runsUntilNote <= 0) NoteTree();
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
                waited = co_await Waited<WaitOfNodeOn>(std::in_place, *pause.waiting, token, this);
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
