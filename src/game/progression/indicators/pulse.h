#pragma once

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Swells its object and flushes a renderer, to and fro, for as long as it plays.
class Pulse : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Carries on when it is playing already.
    void Play();
    /// Back to the resting size and colour.
    void Stop();
    bool IsPlaying() const { return beat.IsActive(); }

private:
    void Apply(float share);

    float swell = 1.25f;
    /// May be none.
    Ref<Renderer> flushed;
    Color flushColor;
    /// For one way.
    float seconds = 0.35f;

    Tween beat;
    Vec3 restScale{1};
    Color restColor;
};

}  // namespace zarv
