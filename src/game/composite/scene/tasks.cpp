/*
 * Runs a node's children in turn, in shuffled order or all together, and boils their results down
 * to one. Each way takes a decisive result that ends the run early and another for when no child
 * gives it; the subclasses choose the pair. The children are collected once, and each run sets the
 * iterator back before walking them. Runs in turn pass on the caller's token, while parallel ones
 * use a source of their own, cancelled when the node terminates or is destroyed.
 */
#include "game/composite/scene/tasks.h"

#include "engine/core/date_time.h"
#include "engine/core/random.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Tasks {

void CompositeTaskObject::CollectChildren() {
    // The flag is set before anything is added, so a later call from a run adds no child twice.
    if (std::exchange(collected, true)) return;
    for (const Ref<CompositeObject>& child : FindChildNodes()) AddComposite(child);
    OnChildrenCollected();
}

Task<CompositeResult> CompositeTaskObject::RunInTurn(CancellationToken token, CompositeResult decisive,
                                                     CompositeResult otherwise) {
    CollectChildren();
    ResetCompositeIterator();
    // Tested apart from the loop because an empty list succeeds even where `otherwise` is Failed.
    // A list that holds only destroyed children does reach `otherwise`.
    if (!HasComposite()) co_return CompositeResult::Succeed;
    while (HasComposite()) {
        const Ref<CompositeObject> child = NextComposite();
        if (!child) continue;
        const CompositeResult result = co_await child->Run(token);
        // Looked at before the result, so a child that fails because of the cancel does not count
        // as decisive.
        if (token.IsCancelled()) co_return CompositeResult::Cancelled;
        if (result == decisive) co_return decisive;
    }
    co_return otherwise;
}

void RandomSequence::Describe(Fields& fields) {
    SequenceSelector::Describe(fields);
    fields("seed", seed)("useSeed", useSeed)("shuffleInEachRun", shuffleInEachRun);
}

void RandomSequence::ShuffleCollection(int shuffleSeed) {
    RandomStream random(static_cast<std::uint32_t>(useSeed ? shuffleSeed : DateTime::Now().Ticks()));
    // Sorting by a random key does the shuffling: draws of 0.7, 0.2 and 0.5 for A, B and C give B,
    // C, A. A multimap keeps children with equal draws, where a map would drop one.
    std::multimap<float, Ref<CompositeObject>> drawn;
    for (const Ref<CompositeObject>& child : GetCompositeCollection()) drawn.emplace(random.Value(), child);
    std::vector<Ref<CompositeObject>> shuffled;
    for (const auto& [draw, child] : drawn) shuffled.push_back(child);
    LoadCompositeCollection(std::move(shuffled));
}

Task<CompositeResult> RandomSequence::OnRunning(CancellationToken token) {
    CollectChildren();
    if (shuffleInEachRun) ShuffleCollection(seed);
    return SequenceSelector::OnRunning(std::move(token));
}

void ParallelTask::OnDestroy() {
    CompositeTaskObject::OnDestroy();
    DisposeSubCancellationToken();
}

void ParallelTask::OnCompositeTerminated() {
    CompositeTaskObject::OnCompositeTerminated();
    DisposeSubCancellationToken();
}

Task<CompositeResult> ParallelTask::RunTogether(CompositeResult decisive, CompositeResult otherwise) {
    CollectChildren();
    ResetCompositeIterator();
    if (!HasComposite()) co_return CompositeResult::Succeed;

    const CancellationToken token = GetCancellationToken();
    std::vector<Task<CompositeResult>> running;
    while (HasComposite()) {
        if (const Ref<CompositeObject> child = NextComposite()) running.push_back(child->Run(token));
    }

    while (!running.empty()) {
        const auto finished = std::ranges::find_if(running, &Task<CompositeResult>::IsDone);
        if (finished == running.end()) {
            co_await NextFrame(token);
            continue;
        }
        const CompositeResult result = finished->Result();
        running.erase(finished);
        if (token.IsCancelled()) co_return CompositeResult::Cancelled;
        if (result == decisive) {
            // Returning only ends the polling; the children still running stop through their
            // token.
            DisposeSubCancellationToken();
            co_return decisive;
        }
        // The wait follows the last child too: three children that are done at once take three
        // frames.
        co_await NextFrame();
    }
    co_return otherwise;
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Tasks
