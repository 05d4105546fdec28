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

private:
    Task<COResult> OnRunning(CancellationToken token) override;

    FramePoint loopTiming;
    bool stopInFailure = true;
    int repeatCount = kForever;
    int remaining = kForever;
    int completed = 0;
};

}  // namespace zarv::inline Kesra::inline COComposite
