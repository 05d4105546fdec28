#pragma once

#include "engine/render/vignette.h"
#include "engine/tween/tween_handle.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Reddens the screen's edges until a while after the last hit.
class DamageVolume : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("volume", volume); }
    void OnCreate() override;

    void Damage();

private:
    void FadeTo(float intensity);

    /// The one on this object, unless set.
    Ref<Vignette> volume;
    Tween countDown;
};

}  // namespace zarv
