#pragma once

#include "engine/tween/tween.h"
#include "game/composite/scene/composite_object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions::inline TweenActions {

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
    /// The keys are what content calls the wait's switch and the target.
    explicit TweenAction(float usualDuration, const char* waitKey = "waitTillComplete",
                         const char* targetKey = "target")
        : duration(usualDuration), waitKey(waitKey), targetKey(targetKey) {}

    /// The pattern takes the target's name and the duration.
    std::string NameBy(std::string_view pattern) const;

    Ref<Transform> target;
    float duration;
    Ease ease = Ease::Linear;
    bool waitTillComplete = false;

private:
    /// `previous` is the tween of the last run, which may still be playing.
    virtual Tween Start(const Tween& previous) = 0;
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    const char* waitKey;
    const char* targetKey;
    UpdateType updateType = UpdateType::Normal;
    Tween latest;
};

class TMove : public TweenAction {
public:
    TMove() : TweenAction(0.5f) {}
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override;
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
    std::string GetCompositeName() const override;
    Tween Start(const Tween& previous) override;

    bool localRotation = false;
    Vec3 rotation{0};
};

class TPunchScale : public TweenAction {
public:
    TPunchScale() : TweenAction(0.25f) {}
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override;
    Tween Start(const Tween& previous) override;

    Vec3 punchScale{0.25f};
};

class TScale : public TweenAction {
public:
    TScale() : TweenAction(3, "waitUntilComplete") {}
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override { return NameBy("Scale {0} object for {1}s"); }
    Tween Start(const Tween&) override { return tween::Scale(target, scaleValue, duration); }

    Vec3 scaleValue{0, 1, 0};
};

class ShakeAction : public TweenAction {
public:
    ShakeAction() : TweenAction(3, "waitUntilComplete") {}
    void Describe(Fields& fields) override;

protected:
    ShakeOptions options;
};

class TShake : public ShakeAction {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override { return NameBy("Shake {0} object for {1}s"); }
    Tween Start(const Tween&) override { return tween::ShakePosition(target, strength, duration, options); }

    Vec3 strength{0, 1, 0};
};

class TShakeRotation : public ShakeAction {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override { return NameBy("Shake Rotation {0} object for {1}s"); }
    Tween Start(const Tween&) override { return tween::ShakeRotation(target, Vec3(strength), duration, options); }

    float strength = 1;
};

/// Swims the target, facing ahead, through the places that the container's children had when the node was created.
class TPath : public TweenAction {
public:
    TPath() : TweenAction(10, "waitForComplete", "actor") {}
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// False from the start of each run, and for good after a journey that was cut short.
    bool IsPathCompleted() const { return IsCompleted(); }

private:
    Tween Start(const Tween& previous) override;

    Ref<Transform> pointContainer;
    PathType pathType = PathType::Linear;
    bool useDurationAsSpeed = false;
    /// How far ahead it looks, as a share of the path.
    float lookAtDuration = 0.02f;
    /// Closes the path, back to its start.
    bool setOptions = false;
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

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions::inline TweenActions
