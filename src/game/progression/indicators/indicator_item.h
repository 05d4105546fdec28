#pragma once

#include "engine/render/sprite.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

ZARV_ENUM(IndicatorState, Null, Ongoing, Completed);

/// How an item wants its arrow to look.
struct IndicatorDisplayData {
    IndicatorState state{};
    Color color{};
    /// For the graphics that have one.
    Sprite icon{};
};

/// Sits on something that the player may need to find, and decides when an arrow leads there.
class IndicatorItem : public RBehaviour {
public:
    /// Raised by every write of the state, changed or not.
    Event<IndicatorItem&, IndicatorState> OnIndicatorStateChanged;

    void Describe(Fields& fields) override { fields("targetTransform", targetTransform); }

    /// Its own transform unless another is set.
    Transform& TargetTransform() const { return targetTransform ? *targetTransform : GetTransform(); }
    void SetTargetTransform(Ref<Transform> target) { targetTransform = target; }

    IndicatorState GetIndicatorState() const { return indicatorState; }
    void SetIndicatorState(IndicatorState state) {
        indicatorState = state;
        OnIndicatorStateChanged.Invoke(*this, state);
    }

private:
    Ref<Transform> targetTransform;
    IndicatorState indicatorState{};
};

}  // namespace zarv
