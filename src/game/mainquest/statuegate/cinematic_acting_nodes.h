#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/composite/scene/composite_object.h"

// The nodes that make the keeper act in his cinematic.
namespace zarv {

class DivoziCinematicCompositeMedian : public CompositeMedianData {
public:
    void Describe(Fields& fields) override { fields("divoziAnimator", divoziAnimator); }

    Ref<Animator> divoziAnimator;
};

class DivoziCinematicCompositeObject : public CompositeObject {
protected:
    /// The nearest one above the node. Throws when there is none.
    DivoziCinematicCompositeMedian& Median() const;
};

/// Fades to a state once no other fade is under way, and may wait until most of it has played.
class DivoziCinematicSetAnimation : public DivoziCinematicCompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    std::string animationName;
    /// As a share of the state's length.
    float transitionDuration = 0;
    bool waitComplete = false;
};

/// Moves him through the points on a smooth curve, without turning him.
class DivoziCinematicCompositeWalkPoints : public DivoziCinematicCompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    std::vector<Ref<Transform>> walkPoints;
    Ref<Transform> divoziTransform;
    float moveAnimationTime = 0;
    bool waitForFinish = false;
};

/// Starts a looped turn and does not wait for it.
class DivoziCinematicJumpRotation : public DivoziCinematicCompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    Ref<Transform> target;
    /// The angles that one loop turns to.
    Vec3 jumpRotationSpeed{10};
    float jumpRotationTime = 0.5f;
    RotateMode rotateMode = RotateMode::Beyond360;
    Ease easeType = Ease::Linear;
    LoopType loopType = LoopType::Incremental;
    bool isInfinite = false;
    int loopCount = 3;
};

}  // namespace zarv
