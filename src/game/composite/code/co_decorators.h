#pragma once

#include "game/composite/code/co_object.h"

namespace zarv::inline Kesra::inline COComposite {

class CODecoObject : public COObject {
public:
    explicit CODecoObject(CONode target);

    const CONode& Target() const { return target; }
    void FetchChildren() const override { __builtin_prefetch(target.get()); }
    int ChildrenToFetch(std::span<const COObject*> into) const override;

protected:
    /// Runs the target and replaces its success and its failure; any other result passes unchanged.
    Task<COResult> RunTargetMapping(CancellationToken token, COResult onSuccess, COResult onFailure);

private:
    CONode target;
};

class COInverter : public CODecoObject {
public:
    using CODecoObject::CODecoObject;

private:
    Task<COResult> OnRunning(CancellationToken token) override {
        return RunTargetMapping(std::move(token), COResult::Failed, COResult::Succeed);
    }
};

class COReturnSuccess : public CODecoObject {
public:
    using CODecoObject::CODecoObject;

private:
    Task<COResult> OnRunning(CancellationToken token) override {
        return RunTargetMapping(std::move(token), COResult::Succeed, COResult::Succeed);
    }
};

class COReturnFailure : public CODecoObject {
public:
    using CODecoObject::CODecoObject;

private:
    Task<COResult> OnRunning(CancellationToken token) override {
        return RunTargetMapping(std::move(token), COResult::Failed, COResult::Failed);
    }
};

/// Runs its target again and again, yielding before each run. Cancelled in mid-run, it fails.
class CORepeater : public CODecoObject {
public:
    static constexpr int kForever = -1;

    explicit CORepeater(CONode target, FramePoint loopTiming = FramePoint::Update)
        : CODecoObject(std::move(target)), loopTiming(loopTiming) {}
    static std::shared_ptr<CORepeater> Create(CONode target) { return MakeNode<CORepeater>(std::move(target)); }

    std::shared_ptr<CORepeater> SetRepeatCount(int count = kForever);
    std::shared_ptr<CORepeater> SetStopInFailure(bool stop);
    void ResetRepeatCount();

    int RepeatCount() const { return repeatCount; }
    int RemainingRepeatCount() const { return remaining; }
    int CompletedRepeatCount() const { return completed; }

    /// Asks the processor for the nodes that the tree's next run comes to first, as the frame pass comes near the
    /// repeater's wait: `early` for the note of where they lie, and then for the nodes. Every enemy's tree runs in
    /// every frame, and its composites could otherwise ask for their children only as each of them is reached.
    /// Only a hint: nothing changes but the time.
    void FetchTree(bool early) const;

private:
    /// The most nodes of the tree that are noted, nearest the top first.
    static constexpr int kNotedNodes = 24;
    /// The most parts of the game that the noted nodes read, which are noted with them.
    static constexpr int kNotedParts = 8;
    /// The runs after which the note is made again, as a tree may have grown or lost nodes since: a stale note only
    /// asks for memory that the run does not read.
    static constexpr int kRunsPerNote = 64;

    Task<COResult> OnRunning(CancellationToken token) override;
    /// Notes the nodes of the tree, level by level from the target down, as its composites tell them.
    void NoteTree();

    FramePoint loopTiming;
    bool stopInFailure = true;
    int repeatCount = kForever;
    int remaining = kForever;
    int completed = 0;
    int notedNodeCount = 0;
    int runsUntilNote = 0;
    int notedPartCount = 0;
    std::array<const COObject*, kNotedNodes> notedNodes{};
    std::array<const void*, kNotedParts> notedParts{};
};

}  // namespace zarv::inline Kesra::inline COComposite
