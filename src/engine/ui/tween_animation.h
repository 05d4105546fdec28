#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"

namespace zarv {

/// What an authored tween moves: `Scale`, `Move` (the anchored position of a widget, else the local position) and
/// `Rotate` (local angles) go to `to`; `Punch` springs the scale out by `to` and back; `Fade` takes the alpha of the
/// object's canvas group, or else of its picture or text, to `alpha`.
ZARV_ENUM(TweenAnimationKind, Scale, Move, Rotate, Punch, Fade);

/// One tween set up in content, with its own target, delay and duration, that others play, finish and rewind. It
/// does nothing by itself: the first of those calls builds it, and it is kept to be played again.
class TweenAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void OnDestroy() override { tween.Kill(); }

    /// Jumps to the end. One that loops for ever has no end, and plays on.
    void Complete();
    /// Plays again from the start, after its delay.
    void Restart();
    /// Back to the start, without playing.
    void Rewind();
    float Delay() const { return delay; }
    /// Of one loop, without the delay.
    float Duration() const { return duration; }
    bool IsPlaying() const { return tween.IsPlaying(); }

private:
    Tween Build();

    /// Its own object's when not set.
    Ref<Transform> target;
    TweenAnimationKind kind = TweenAnimationKind::Scale;
    Vec3 to{1};
    float alpha = 0;
    /// Runs from `to` (or `alpha`) to where the target stands instead: the target starts there.
    bool from = false;
    float delay = 0;
    float duration = 0.5f;
    Ease ease = Ease::OutQuad;
    /// -1 for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Tween tween;
};

}  // namespace zarv
