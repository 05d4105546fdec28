#pragma once

#include "engine/scene/bound_call.h"
#include "engine/scene/layers.h"
#include "game/framework/transform_object.h"

namespace zarv {

/// A billboard: it faces the way the main camera faces.
class LookAtCamera : public TransformObject {
public:
    void Describe(Fields& fields) override { fields("reverse", reverse); }
    void OnLateUpdate() override { LookAt(); }

    void LookAt();

private:
    bool reverse = false;
};

/// Makes its calls as a sphere around its object comes into the main camera's view and leaves it.
class OffScreenOptimizer : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    BoundCalls onBecameVisibleEvent;
    BoundCalls onBecameInvisibleEvent;
    float radius = 2;
    bool visible = false;
};

/// Has the camera on its object draw every layer but the ignored ones.
class CameraLayerConsistency : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("ignoreLayers", ignoreLayers); }
    void Validate() override;

private:
    LayerMask ignoreLayers;
};

}  // namespace zarv
