/*
 * Plays the keeper's fades, walks and turns as steps of a composite. Each node reports success,
 * and they differ in when: at once, or after the motion it started has run. The animation node
 * gets its Animator from the median above it, while the other two move the transforms set on them.
 */
#include "game/mainquest/statuegate/cinematic_acting_nodes.h"

namespace zarv {
namespace {

/// The share of a state after which the next node may follow.
constexpr float kAllButPlayed = 0.8f;

}  // namespace

// Searches upwards on each call and keeps nothing, so a node outside a median fails with a clear
// message when it runs.
DivoziCinematicCompositeMedian& DivoziCinematicCompositeObject::Median() const {
    auto* median = FindInParents<DivoziCinematicCompositeMedian>();
    if (!median) throw InvalidOperationError("the node has no DivoziCinematicCompositeMedian above it");
    return *median;
}

void DivoziCinematicSetAnimation::Describe(Fields& fields) {
    DivoziCinematicCompositeObject::Describe(fields);
    fields("animationName", animationName)("transitionDuration", transitionDuration)("waitComplete", waitComplete);
}

Task<CompositeResult> DivoziCinematicSetAnimation::OnRunning(CancellationToken token) {
    const Ref<Animator> animator = Median().divoziAnimator;
    const auto isSettled = [animator] { return !animator->IsInTransition(); };
    // A fade already under way is left to finish, so that this one starts from a settled state.
    co_await Until(isSettled, token);
    animator->CrossFade(animationName, transitionDuration);
    if (!waitComplete) co_return CompositeResult::Succeed;

    co_await Until(isSettled, token);
    const auto isAllButPlayed = [this, animator] {
        const AnimatorStateInfo state = animator->CurrentState();
        // The name is tested along with the time, because a state that played earlier may itself
        // stand past 0.8. A state of 2 seconds lets the next node follow after 1.6.
        return state.IsName(animationName) && state.normalizedTime >= kAllButPlayed;
    };
    co_await Until(isAllButPlayed, token);
    co_return CompositeResult::Succeed;
}

void DivoziCinematicCompositeWalkPoints::Describe(Fields& fields) {
    DivoziCinematicCompositeObject::Describe(fields);
    fields("walkPoints", walkPoints)("divoziTransform", divoziTransform);
    fields("moveAnimationTime", moveAnimationTime)("waitForFinish", waitForFinish);
}

Task<CompositeResult> DivoziCinematicCompositeWalkPoints::OnRunning(CancellationToken token) {
    std::vector<Vec3> points;
    // The positions are read once, so moving a point later does not bend a walk that has begun.
    for (const Ref<Transform>& point : walkPoints) points.push_back(point->Position());
    const Tween walk =
        tween::FollowPath(divoziTransform, std::move(points), moveAnimationTime, {.type = PathType::CatmullRom});
    walk.Ease(Ease::Linear).OwnedBy(this);
    // The token reaches the walk only through this wait. Without waitForFinish the node succeeds
    // while he is still walking.
    if (waitForFinish) co_await walk.Wait(std::move(token));
    co_return CompositeResult::Succeed;
}

void DivoziCinematicJumpRotation::Describe(Fields& fields) {
    DivoziCinematicCompositeObject::Describe(fields);
    fields("target", target)("jumpRotationSpeed", jumpRotationSpeed)("jumpRotationTime", jumpRotationTime);
    fields("rotateMode", rotateMode)("easeType", easeType);
    fields("loopType", loopType)("isInfinite", isInfinite)("loopCount", loopCount);
}

// The token is not used, so cancelling the run does not stop the turn. With the default fields the
// turn takes 3 loops of 0.5 seconds, 1.5 in all, but the node succeeds at once.
Task<CompositeResult> DivoziCinematicJumpRotation::OnRunning(CancellationToken) {
    tween::Rotate(target, jumpRotationSpeed, jumpRotationTime, rotateMode)
        .Ease(easeType)
        .Loops(isInfinite ? Tween::kForever : loopCount, loopType);
    co_return CompositeResult::Succeed;
}

}  // namespace zarv
