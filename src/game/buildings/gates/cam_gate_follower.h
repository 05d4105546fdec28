#pragma once

#include "game/framework/transform_object.h"

namespace zarv {

/// What the gate camera looks at. It glides to a point above the gate that is being shown.
class CamGateFollower : public TransformObject {
public:
    void Describe(Fields& fields) override { fields("cameraLerpSpeed", cameraLerpSpeed); }
    void Construct();
    void OnLateUpdate() override;

private:
    void OnShowGate(Transform& gate) { target = gate; }

    float cameraLerpSpeed = 3;
    Ref<Transform> target;
};

}  // namespace zarv
