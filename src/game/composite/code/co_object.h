#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/async/cancellation.h"
#include "engine/async/wait.h"
#include "engine/core/enum.h"
#include "game/composite/code/co_node_block.h"

namespace zarv::inline Kesra::inline COComposite {

ZARV_ENUM(COResult, Idle, Running, Succeed, Failed, Cancelled);

class COObject;
class CORepeater;
class COTaskObject;
using CONode = std::shared_ptr<COObject>;

/// Where a run stopped to wait with the one who runs it: at `waiting`, a node whose whole work is a wait, below the
/// composites in `levels`, outermost first. The caller awaits the node's wait and has `COTaskObject::GoOnAfterWait`
/// carry their runs on, as each composite's own coroutine would have: every enemy's patrol waits so in every other
/// frame, and its tree then starts no coroutine and resumes one wait instead of a chain of them.
struct COPause {
    /// Composites nested deeper than this wait in coroutines of their own.
    static constexpr int kLevels = 4;

    struct Level {
        COTaskObject* composite = nullptr;
        /// The run that the composite goes on with.
        int run = 0;
        COResult decisive = COResult::Idle;
        COResult otherwise = COResult::Idle;
    };

    std::array<Level, kLevels> levels{};
    COObject* waiting = nullptr;
    /// The run of `waiting` that waits.
    int waitingRun = 0;
    /// How many of `levels` wait, innermost last.
    int depth = 0;
    /// How many composites are running, on the way down: the next one takes that level.
    int descent = 0;
};

struct COAlreadyRunningException : InvalidOperationError {
    explicit COAlreadyRunningException(const COObject& node);

    Ref<const COObject> compositeObject;
};

/// A node of a behaviour tree that is built in code. Whoever runs a tree keeps it: a run ends with its nodes.
class COObject : public Tracked, public std::enable_shared_from_this<COObject> {
public:
    Event<COResult> OnResultChanged;

    /// A node whose work is done at once gives a finished task. Fails with `COAlreadyRunningException` in mid-run.
    Task<COResult> Run(CancellationToken token = {});
    /// Runs the node as `Run` does, and gives the result when the task that `Run` gives would have finished with
    /// it; otherwise nothing, and that task in `work`. Every enemy runs its tree in every frame, and most of its nodes
    /// end at once: their parents take the result as it comes, with no task to make, copy and read.
    ///
    /// A caller that gives `waitsWithCaller` takes on the wait of a node that does nothing else: the node is left
    /// `Running` with no task, the flag is set, and the caller awaits `WaitOfNode` and concludes the node. A caller
    /// that gives `pause` takes on, as well, a composite that came to such a wait below it: the composite is left
    /// `Running` with no task, `pause` tells where it stopped, and the caller goes on as `COPause` tells.
    std::optional<COResult> RunHere(const CancellationToken& token, Task<COResult>& work,
                                    bool* waitsWithCaller = nullptr, COPause* pause = nullptr);
    COResult CurrentState() const { return state; }

    /// Asks the processor for the nodes that a run of this one comes to first, as a parent does for its children
    /// before it runs them: every enemy runs its tree in every frame, and would otherwise wait for each node in turn.
    /// Only a hint: nothing changes but the time.
    virtual void FetchChildren() const {}
    /// Writes the nodes that `FetchChildren` asks for into the span, as many as it holds, and gives how many it wrote.
    virtual int ChildrenToFetch(std::span<const COObject*>) const { return 0; }
    /// Writes where the parts of the game lie that a run of this node reads first, as many as the span holds, and
    /// gives how many it wrote: a tree that is asked for ahead asks for these too. Only a hint.
    virtual int PartsToFetch(std::span<const void*>) const { return 0; }

    // Each of these gives a new decorator around this node.
    std::shared_ptr<CORepeater> Repeat(FramePoint loopTiming = FramePoint::Update, int repeatCount = -1,
                                       bool stopInFailure = false);
    CONode InvertResult();
    CONode ReturnSuccess();
    CONode ReturnFailure();

    /// The wait of a node whose whole work is to wait for a frame point, for the one who runs it.
    class WaitOfNode final : public FrameWait {
    public:
        WaitOfNode(COObject& node, CancellationToken token)
            : FrameWait(*node.waitsAlone, std::move(token)), node(node) {}

    private:
        bool IsOver() override { return node.IsWaitOver(); }

        COObject& node;
    };

    /// The same wait, for one who keeps the token for longer than the wait: it asks that token instead of holding a
    /// copy, and ends as the wait above would with the copy. Every enemy's tree waits so in every other frame, and a
    /// copy would take and give back the token's shared count each time.
    ///
    /// A repeater that waits so names itself as `tree`, so that the frame pass asks for its tree ahead of its turn.
    class WaitOfNodeOn final : public FrameWait {
    public:
        WaitOfNodeOn(COObject& node, const CancellationToken& token, const CORepeater* tree = nullptr)
            : FrameWait(*node.waitsAlone, {}), node(node), watched(token), tree(tree) {
            if (tree) FetchesForResume();
        }

        bool await_ready() const { return watched.IsCancelled(); }
        void await_resume() const {
            FrameWait::await_resume();
            watched.ThrowIfCancelled();
        }

    private:
        // Asked before the test, as a wait that holds the token asks it.
        bool IsOver() override { return watched.IsCancelled() || node.IsWaitOver(); }
        void FetchForResume(bool early) const override;

        COObject& node;
        const CancellationToken& watched;
        const CORepeater* tree;
    };

protected:
    COObject() = default;
    /// For a node with children, or with a target, that `FetchChildren` asks for.
    explicit COObject(bool hasChildren) : fetchesChildren(hasChildren) {}

    /// Tells one run whether it was cut off, even when the node has since been started again.
    struct RunMark {
        const COObject& node;
        int run = node.runCount;

        bool WasCancelled() const { return node.cancelled || run != node.runCount; }
        bool IsLatest() const { return run == node.runCount; }
    };

    /// Called by a node's coroutine as it starts, when it sets its own state as it ends, with `Concluded` or
    /// `ConcludeInError`. That spares the run a second coroutine around it: trees wait in every frame. Defined here,
    /// as every enemy's composites call it whenever a child of theirs has to be waited for.
    RunMark ConcludeItself() {
        selfConcludingRun = runCount;
        return RunMark{*this};
    }
    /// The state that such a run leaves. A later run has its own.
    COResult Concluded(RunMark run, COResult result);
    /// Called in a handler, for the exception that ends such a run.
    void ConcludeInError(RunMark run);

    /// The finished task of a node that had nothing to wait for. Every enemy runs its tree in every frame, so these
    /// are shared, and a node starts a coroutine only once it has to wait.
    static Task<COResult> Finished(COResult result);

    virtual Task<COResult> OnRunning(CancellationToken token) = 0;
    /// Does the work as `OnRunning` would, and gives its result when it was done at once; otherwise nothing, and the
    /// task of the work in `work`. A node whose work is often done at once does it here, with no task to make.
    /// A composite may stop at a wait for the caller to go on with, as `RunHere` tells of `pause`.
    virtual std::optional<COResult> OnRunningHere(const CancellationToken& token, Task<COResult>& work,
                                                  COPause* /*pause*/) {
        work = OnRunning(token);
        return std::nullopt;
    }
    virtual void OnCompositeTerminated();
    /// Returns the state held after the listeners have heard of it.
    COResult SetState(COResult newState);

    /// Asks the processor for what the token of the node's last run reads when asked. Only a hint.
    void FetchLastToken() const { lastToken.FetchAhead(); }

    /// Tested at each pass of `waitsAlone` while the node waits there.
    virtual bool IsWaitOver() { return true; }

    /// Set by a node whose whole work is to wait for that frame point until `IsWaitOver`. A composite that runs it
    /// then waits in its own coroutine, and the run makes no coroutine of its own: the reckless patrol waits so in
    /// every other frame of each enemy that has it.
    std::optional<FramePoint> waitsAlone;

private:
    friend class COTaskObject;
    friend class COAtOnce;

    /// Takes on the outcome of the work of that run, when there is one.
    Task<COResult> Conclude(Task<COResult> work, int run);

    COResult state = COResult::Idle;
    bool cancelled = false;
    /// Set for a node that has nodes of its own for `FetchChildren` to ask for. A parent asks only these: a leaf would
    /// be fetched from memory and called for nothing, in each of its parent's runs.
    bool fetchesChildren = false;
    /// Set for a `COAtOnce`, whose run `RunHere` does itself: the leaves of every enemy's tree run in every frame,
    /// and would otherwise go through two virtual calls where one does.
    bool runsAtOnce = false;
    int runCount = 0;
    int selfConcludingRun = 0;
    /// Kept between runs, so that a tree which runs every frame on one token registers once.
    CancellationToken lastToken;
    CancellationRegistration registration;
};

/// A node whose work is always done at once, which costs its parent no task.
class COAtOnce : public COObject {
protected:
    COAtOnce() { runsAtOnce = true; }

    virtual COResult RunAtOnce(const CancellationToken& token) = 0;

private:
    friend class COObject;

    Task<COResult> OnRunning(CancellationToken token) final { return Finished(RunAtOnce(token)); }
    std::optional<COResult> OnRunningHere(const CancellationToken& token, Task<COResult>&, COPause*) final {
        return RunAtOnce(token);
    }
};

}  // namespace zarv::inline Kesra::inline COComposite
