#pragma once

#include "engine/tween/tween.h"
#include "game/composite/scene/composite_object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

class TweenCompositeObject : public CompositeObject {
public:
    virtual bool IsCompleted() const = 0;
};

/// Starts a tween of a transform and may wait for it. Cancelling the wait kills the tween where it stands,
/// and the node still succeeds.
class TweenAction : public TweenCompositeObject {
public:
    void Describe(Fields& fields) override;
    bool IsCompleted() const override { return latest.IsComplete(); }

protected:
    explicit TweenAction(float usualDuration) : duration(usualDuration) {}

    Ref<Transform> target;
    float duration;
    Ease ease = Ease::Linear;

private:
    /// `previous` is the tween of the last run, which may still be playing.
    virtual Tween Start(const Tween& previous) = 0;
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    bool waitTillComplete = false;
    UpdateType updateType = UpdateType::Normal;
    Tween latest;
};

class TMove : public TweenAction {
public:
    TMove() : TweenAction(0.5f) {}
    void Describe(Fields& fields) override;

private:
    Tween Start(const Tween& previous) override;

    bool localPosition = false;
    bool relativePosition = false;
    Vec3 position{0};
};

class TRotate : public TweenAction {
public:
    TRotate() : TweenAction(0.5f) {}
    void Describe(Fields& fields) override;

private:
    Tween Start(const Tween& previous) override;

    bool localRotation = false;
    Vec3 rotation{0};
};

class TPunchScale : public TweenAction {
public:
    TPunchScale() : TweenAction(0.25f) {}
    void Describe(Fields& fields) override;

private:
    Tween Start(const Tween& previous) override;

    Vec3 punchScale{0.25f};
};

class TScale : public TweenAction {
public:
    TScale() : TweenAction(3) {}
    void Describe(Fields& fields) override;

private:
    Tween Start(const Tween&) override { return tween::Scale(target, scaleValue, duration); }

    Vec3 scaleValue{0, 1, 0};
};

class ShakeAction : public TweenAction {
public:
    ShakeAction() : TweenAction(3) {}
    void Describe(Fields& fields) override;

protected:
    ShakeOptions options;
};

class TShake : public ShakeAction {
public:
    void Describe(Fields& fields) override;

private:
    Tween Start(const Tween&) override { return tween::ShakePosition(target, strength, duration, options); }

    Vec3 strength{0, 1, 0};
};

class TShakeRotation : public ShakeAction {
public:
    void Describe(Fields& fields) override;

private:
    Tween Start(const Tween&) override { return tween::ShakeRotation(target, Vec3(strength), duration, options); }

    float strength = 1;
};

/// Swims the target, facing ahead, through the places that the container's children had when the node was created.
class TPath : public TweenAction {
public:
    TPath() : TweenAction(10) {}
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Tween Start(const Tween& previous) override;

    Ref<Transform> pointContainer;
    PathType pathType = PathType::Linear;
    bool useDurationAsSpeed = false;
    /// How far ahead it looks, as a share of the path.
    float lookAtDuration = 0.02f;
    bool closed = false;
    std::vector<Vec3> points;
};

/// Waits until another node's tween has completed.
class TweenWait : public TweenCompositeObject {
public:
    void Describe(Fields& fields) override;
    bool IsCompleted() const override { return tweenToWait && tweenToWait->IsCompleted(); }

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    Ref<TweenCompositeObject> tweenToWait;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
