/*
 * Wraps one child and changes, repeats or remembers its result. The child is run through RunChild,
 * which looks it up first if creation did not, and the override turns what comes back into its own
 * result. Repeater and OnlyOnce also keep state between runs: the count left, and the key of a
 * result saved in EnginePrefs.
 */
#include "game/composite/scene/decorators.h"

#include "engine/core/engine_prefs.h"
#include "game/composite/scene/composite_unique_id.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::inline Decorators {

void CompositeDecoratorObject::FindChild() {
    // A filled optional means the search is done, even when it holds an empty Ref; a child added
    // after that is not picked up.
    if (child) return;
    const std::vector<Ref<CompositeObject>> nodes = FindChildNodes();
    child = nodes.empty() ? Ref<CompositeObject>() : nodes.front();
}

Task<CompositeResult> CompositeDecoratorObject::RunChild(CancellationToken token) {
    FindChild();
    return (*child)->Run(std::move(token));
}

Task<CompositeResult> Inverter::OnRunning(CancellationToken token) {
    switch (const CompositeResult result = co_await RunChild(std::move(token))) {
        case CompositeResult::Succeed: co_return CompositeResult::Failed;
        case CompositeResult::Failed: co_return CompositeResult::Succeed;
        default: co_return result;
    }
}

Task<CompositeResult> ReturnSuccess::OnRunning(CancellationToken token) {
    co_await RunChild(std::move(token));
    co_return CompositeResult::Succeed;
}

Task<CompositeResult> ReturnFailure::OnRunning(CancellationToken token) {
    co_await RunChild(std::move(token));
    co_return CompositeResult::Failed;
}

void Repeater::Describe(Fields& fields) {
    CompositeDecoratorObject::Describe(fields);
    fields("stopInFailure", stopInFailure)("repeatCount", repeatCount);
}

std::string Repeater::GetCompositeName() const {
    return repeatCount == kForever ? "[REPEATER] INFINITE Times" : fmt::format("[REPEATER] {} Times", repeatCount);
}

Task<CompositeResult> Repeater::OnRunning(CancellationToken token) {
    while (repeatCount > 0 || repeatCount == kForever) {
        // Taken off before the child runs, so a cancelled pass counts too. From 2, two passes
        // leave 0, and a later run succeeds without running the child. kForever stays untouched,
        // since -2 would end the loop.
        if (repeatCount > 0) --repeatCount;
        const CompositeResult result = co_await RunChild(token);
        if (token.IsCancelled()) co_return CompositeResult::Cancelled;
        if (result == CompositeResult::Failed && stopInFailure) co_return result;
        // Without this wait, a child that finishes at once could keep an endless repeater looping
        // inside a single frame.
        co_await NextFrame(token);
    }
    co_return CompositeResult::Succeed;
}

void OnlyOnce::Describe(Fields& fields) {
    CompositeDecoratorObject::Describe(fields);
    fields("saveOnSuccess", saveOnSuccess)("saveOnFailure", saveOnFailure);
}

Task<CompositeResult> OnlyOnce::OnRunning(CancellationToken token) {
    if (uniqueId.empty()) {
        // Asked for once and kept, because each request raises the number: for the hash "a_b" the
        // first gives "1_OO_a_b", and a second would give "2_OO_a_b" and miss the saved result.
        uniqueId = CompsoiteIdManager::Instance().GetUniqueId("OO_" + Require<CompositeUniqueId>().GetFullHash());
    }
    // Zero means nothing is stored. The enum's numbers are what is saved, so renumbering
    // CompositeResult would change the meaning of existing saves.
    if (const int stored = EnginePrefs::GetInt(uniqueId, 0); stored != 0)
        co_return static_cast<CompositeResult>(stored);

    const CompositeResult result = co_await RunChild(std::move(token));
    if ((result == CompositeResult::Succeed && saveOnSuccess) || (result == CompositeResult::Failed && saveOnFailure)) {
        EnginePrefs::SetInt(uniqueId, static_cast<int>(result));
    }
    co_return result;
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::inline Decorators
