#pragma once

#include "game/framework/transform_object.h"

namespace zarv {

/// Follows another transform at a fixed offset in the world, while there is one.
class OffsetTracker : public TransformObject {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<Transform> targetObject;
    Vec3 offset{0};
    bool trackRotation = false;
    /// Takes the offset from where the two stand at the start.
    bool startWithWorldOffset = false;

private:
    Quat rotationOffset = kNoRotation;
};

}  // namespace zarv
