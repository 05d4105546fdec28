#pragma once

#include "engine/render/line_renderer.h"
#include "game/framework/r_behaviour.h"

namespace zarv::inline GAME::inline BusinessLogic::inline LineDrawSystem {

class ITwoPointLineDrawer {
public:
    virtual void Show() = 0;
    /// Stops following the two ends; the last line stays drawn.
    virtual void Hide() = 0;
    virtual void Clear() = 0;
    virtual void SetPoints(Ref<Transform> from, Ref<Transform> to) = 0;

protected:
    virtual ~ITwoPointLineDrawer() = default;
};

/// The guide line: the way to swim from one object to another, drawn by the line renderer beside it.
class TwoPointLineDrawer : public RBehaviour, public ITwoPointLineDrawer {
public:
    void Describe(Fields& fields) override { fields("flowSpeed", flowSpeed); }
    void OnCreate() override;
    void OnLateUpdate() override;

    void Show() override { isShowing = true; }
    void Hide() override { isShowing = false; }
    void Clear() override;
    void SetPoints(Ref<Transform> from, Ref<Transform> to) override;

private:
    /// Repeats of the texture a second, toward the far end.
    float flowSpeed = 0;

    Ref<LineRenderer> lineRenderer;
    Ref<Transform> pointA;
    Ref<Transform> pointB;
    bool isShowing = false;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline LineDrawSystem
