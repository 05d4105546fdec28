#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/composite/child_list.h"
#include "game/composite/code/co_flow_leaves.h"

namespace zarv::inline Kesra::inline COComposite {

class COParallel;

/// A node with children. Without any it succeeds; a missing child is skipped.
class COTaskObject : public COObject, public ChildList<CONode> {
public:
    COTaskObject() : COObject(true) {}

    void Add(CONode node) { AddComposite(std::move(node)); }
    /// A child removed in mid-run lives on until the next run begins, so that the run may finish it.
    void Remove(const CONode& node);

    /// Appends a parallel node and returns that, so that the chain goes on filling it.
    std::shared_ptr<COParallel> AppendParallel();

    void FetchChildren() const override;
    int ChildrenToFetch(std::span<const COObject*> into) const override;

    /// Goes on with the runs that `pause` stopped, once the wait of its node has ended: `waited` is false where the
    /// wait was cancelled, and `error` is what it threw, if anything. Gives the outermost composite's result when it
    /// ends; otherwise nothing, and either `pause` stopped again at another wait, or `work` holds the task that the
    /// composite goes on in. What was cancelled gives a cancelled task, and an error of the outermost is thrown.
    static std::optional<COResult> GoOnAfterWait(COPause& pause, bool waited, const std::exception_ptr& error,
                                                 const CancellationToken& token, Task<COResult>& work);

protected:
    /// Runs the children in turn until one gives `decisive`; gives `otherwise` when none does.
    Task<COResult> RunInTurn(CancellationToken token, COResult decisive, COResult otherwise);
    /// The same, giving the outcome when every child that it ran ended at once, and otherwise the task in `work`.
    std::optional<COResult> RunInTurnHere(const CancellationToken& token, COResult decisive, COResult otherwise,
                                          Task<COResult>& work, COPause* pause);
    /// Appends a node that logs the states of the last child.
    void AddDebug(std::string message);

private:
    /// The first children are also kept here by plain pointer, beside the node's own state: a tree that every enemy
    /// runs in every frame then reads them without fetching the list from elsewhere in memory.
    static constexpr int kNearChildren = 6;

    void OnCompositeCollectionChanged() final;
    COObject* ChildAt(int place) const {
        return place < kNearChildren ? nearChildren[place] : GetCompositeCollection()[place].get();
    }
    /// The most nodes below the near children that a run asks for without reading those children first.
    static constexpr int kFetchAhead = 16;
    /// Every node is aligned to this at least.
    static constexpr std::intptr_t kFetchStep = 8;

    /// Notes where the near children's own nodes lie, for the runs that follow until the list changes. A child's
    /// nodes are taken as they stand at the first run after that: the note is only a hint, and may grow stale.
    void NoteFetchAhead();

    /// Where a run through the children stopped: at a result, or at a child that has to be waited for.
    struct Turns {
        std::optional<COResult> result;
        COObject* waiting = nullptr;
        Task<COResult> work;
        /// The waiting child's work is a wait that is left to this node (see `RunHere`).
        bool waitsHere = false;
        /// The waiting child is a composite that stopped at a wait in the pause given.
        bool paused = false;
    };
    /// How the run of a composite that a pause stopped went on.
    struct GoneOn {
        enum class Way : std::uint8_t { Ended, Cancelled, Paused, Working };
        Way way = Way::Ended;
        COResult result = COResult::Succeed;
        /// The task that the run goes on in, for `Working`.
        Task<COResult> work;
    };

    /// Runs the children from the current one on, until the outcome is known or one of them has to be waited for.
    /// It holds them by plain pointer: running every enemy's tree in every frame, it copies no pointer. With `pause`,
    /// a child composite may stop at a wait there. Inlined in each of its callers: every enemy's tree comes here
    /// in every frame, and its turns are returned in memory otherwise.
    [[gnu::always_inline]] Turns TakeTurns(const CancellationToken& token, RunMark run, COResult decisive,
                                           COResult otherwise, COPause* pause = nullptr);
    /// Goes on with the run that `pause` stopped at `level`, as `GoOnAfter` would have gone on after the child's
    /// end, the inner levels' first. An error that would have ended the run's coroutine is thrown.
    static GoneOn GoOnAt(COPause& pause, int level, bool waited, const std::exception_ptr& error,
                         const CancellationToken& token);
    GoneOn GoOnAtHere(COPause& pause, int level, bool waited, const std::exception_ptr& error,
                      const CancellationToken& token);
    /// Waits for the work of a child that did not end at once, and for each later one that does not, and runs the
    /// others between.
    Task<COResult> GoOnAfter(CONode waiting, Turns turns, CancellationToken token, RunMark run, COResult decisive,
                             COResult otherwise);

    // What a run reads lies together, from the node's start on, and the notes that it reads least come last: a node
    // made in a `CONodeBlock` begins a cache line, and every enemy's tree is read from memory again in every frame.
    // These two first fill the room that the list leaves at its end.
    bool fetchAheadNoted = false;
    std::array<std::uint8_t, kNearChildren + 1> fetchFrom{};
    /// Made only when a child goes in mid-run, which hardly ever happens: a run reads no more than the pointer.
    std::unique_ptr<std::vector<CONode>> removedInRun;
    std::array<COObject*, kNearChildren> nearChildren{};
    /// The nodes of the near children, in their order, by their distance from this node in steps of `kFetchStep`
    /// bytes: a run asks for them all at once instead of calling on each child in turn and waiting for its memory
    /// first. Those of the child at `place` start at `fetchFrom[place]`, and all of them end at
    /// `fetchFrom[kNearChildren]`. A tree built in a `CONodeBlock` lies well within their reach.
    std::array<std::int16_t, kFetchAhead> fetchAhead{};
};

/// The chained calls that write a tree. Each appends one child and returns the task as its own type:
///
///     tree = COSequence::Create()->AppendIf([this] { return IsPreyNear(); })->Append<COPlaySFX>(SFXType::eat)->Repeat();
template <class Self>
class COBuilder : public COTaskObject {
public:
    using Chain = std::shared_ptr<Self>;

    static Chain Create() { return MakeNode<Self>(); }

    Chain Append(CONode node) {
        Add(std::move(node));
        return Chained();
    }
    template <class Leaf, class... Args>
    Chain Append(Args&&... args) {
        return Append(MakeNode<Leaf>(std::forward<Args>(args)...));
    }

    Chain AppendAction(COAction::Callback action) { return Append<COAction>(std::move(action)); }
    Chain AppendAction(Action action) { return Append<COAction>(std::move(action)); }
    Chain AppendActionAsync(COActionAsync::Callback action) { return Append<COActionAsync>(std::move(action)); }
    Chain AppendIf(std::function<bool()> condition) { return Append<COIf>(std::move(condition)); }
    Chain AppendWaitUntil(std::function<bool()> condition) { return Append<COWaitUntil>(std::move(condition)); }
    Chain AppendDelay(int milliseconds) { return Append<CODelay>(milliseconds); }
    Chain AppendWaitSeconds(float seconds) { return Append<COWaitSeconds>(seconds); }
    Chain AppendYield(FramePoint point = FramePoint::Update) { return Append<COYield>(point); }
    Chain AppendDebug(std::string message = {}) {
        AddDebug(std::move(message));
        return Chained();
    }

private:
    Chain Chained() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

/// Fails at the first child that fails.
class COSequence : public COBuilder<COSequence> {
    Task<COResult> OnRunning(CancellationToken token) override {
        return RunInTurn(std::move(token), COResult::Failed, COResult::Succeed);
    }
    std::optional<COResult> OnRunningHere(const CancellationToken& token, Task<COResult>& work,
                                          COPause* pause) override {
        return RunInTurnHere(token, COResult::Failed, COResult::Succeed, work, pause);
    }
};

/// Succeeds at the first child that succeeds.
class COSelector : public COBuilder<COSelector> {
    Task<COResult> OnRunning(CancellationToken token) override {
        return RunInTurn(std::move(token), COResult::Succeed, COResult::Failed);
    }
    std::optional<COResult> OnRunningHere(const CancellationToken& token, Task<COResult>& work,
                                          COPause* pause) override {
        return RunInTurnHere(token, COResult::Succeed, COResult::Failed, work, pause);
    }
};

/// Starts every child, then awaits them in order. It fails when it comes to one that failed, and cancels nothing.
class COParallel : public COBuilder<COParallel> {
    Task<COResult> OnRunning(CancellationToken token) override;

    std::vector<Task<COResult>> pending;
};

}  // namespace zarv::inline Kesra::inline COComposite
