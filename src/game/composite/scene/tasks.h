#pragma once

#include "game/composite/child_list.h"
#include "game/composite/scene/composite_object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Tasks {

/// A node with children, which it collects once. Without any it succeeds; a destroyed child is skipped.
class CompositeTaskObject : public CompositeObject, public ChildList<Ref<CompositeObject>> {
public:
    void OnCreate() override { CollectChildren(); }
    std::string GetCompositeName() const override { return '[' + CompositeObject::GetCompositeName() + ']'; }

protected:
    /// Also called by a run, since a runner may start its tree before the tree's own create callbacks.
    void CollectChildren();
    virtual void OnChildrenCollected() {}
    /// Runs the children in turn until one gives `decisive`; gives `otherwise` when none does.
    Task<CompositeResult> RunInTurn(CancellationToken token, CompositeResult decisive, CompositeResult otherwise);

private:
    bool collected = false;
};

/// Fails at the first child that fails.
class Sequence : public CompositeTaskObject {
    Task<CompositeResult> OnRunning(CancellationToken token) override {
        return RunInTurn(std::move(token), CompositeResult::Failed, CompositeResult::Succeed);
    }
};

/// Succeeds at the first child that succeeds.
class SequenceSelector : public CompositeTaskObject {
protected:
    Task<CompositeResult> OnRunning(CancellationToken token) override {
        return RunInTurn(std::move(token), CompositeResult::Succeed, CompositeResult::Failed);
    }
};

/// A selector over shuffled children. The shuffle leaves the game's random numbers alone.
class RandomSequence : public SequenceSelector {
public:
    void Describe(Fields& fields) override;
    /// Unless `useSeed` is set, the clock stands in for the seed.
    void ShuffleCollection(int shuffleSeed);

private:
    void OnChildrenCollected() override { ShuffleCollection(seed); }
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    int seed = 0;
    bool useSeed = false;
    bool shuffleInEachRun = false;
};

/// Starts every child at once and looks at one finished child a frame. A decisive one cancels the rest.
class ParallelTask : public CompositeTaskObject {
public:
    void OnDestroy() override;

    /// The children's token, which is not linked to the node's own. It cuts off the children of the last run.
    CancellationToken GetCancellationToken() { return childrenSource.Renew(); }
    void DisposeSubCancellationToken() { childrenSource.Cancel(); }

protected:
    Task<CompositeResult> RunTogether(CompositeResult decisive, CompositeResult otherwise);

private:
    void OnCompositeTerminated() override;

    CancellationSource childrenSource;
};

class Parallel : public ParallelTask {
    Task<CompositeResult> OnRunning(CancellationToken) override {
        return RunTogether(CompositeResult::Failed, CompositeResult::Succeed);
    }
};

class ParallelSelector : public ParallelTask {
    Task<CompositeResult> OnRunning(CancellationToken) override {
        return RunTogether(CompositeResult::Succeed, CompositeResult::Failed);
    }
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Tasks
