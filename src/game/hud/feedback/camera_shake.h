#pragma once

#include "engine/camera/impulse_source.h"
#include "engine/scene/bound_call.h"
#include "game/vocabulary/shake_type.h"

namespace zarv {

/// Gives one strength of shake its impulse. It belongs under the feedback system.
class CameraShakeObject : public Component {
public:
    void Describe(Fields& fields) override { fields("shakeType", shakeType)("impulseSource", impulseSource); }

    ShakeType shakeType{};
    Ref<ImpulseSource> impulseSource;
};

/// Lets content set off whatever it has bound to a shock wave.
class ShakeEvent : public Component {
public:
    void Describe(Fields& fields) override { fields("shock", shock); }
    void DescribeOperations(Operations& operations) override {
        operations("ShockwaveEvent", this, &ShakeEvent::ShockwaveEvent);
    }

    void ShockwaveEvent() { shock.Invoke(); }

private:
    BoundCalls shock;
};

}  // namespace zarv
