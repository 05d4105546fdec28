#pragma once

#include "engine/core/fields.h"
#include "engine/scene/layers.h"

namespace zarv {

struct TentacleConfigs {
    float idleRotationTweenDuration = 0;
    float baseDetectorRadius = 0;
    /// Must exceed the largest catching radius.
    float chaseRadius = 0;
    LayerMask detectLayer;
    /// Both are the share of the turn made per second.
    float chaseRotationSpeed = 0;
    float attackRotationSpeed = 0;

    void Describe(Fields& fields) {
        fields("idleRotationTweenDuration", idleRotationTweenDuration)("baseDetectorRadius", baseDetectorRadius);
        fields("chaseRadius", chaseRadius)("detectLayer", detectLayer);
        fields("chaseRotationSpeed", chaseRotationSpeed)("attackRotationSpeed", attackRotationSpeed);
    }
};

}  // namespace zarv
