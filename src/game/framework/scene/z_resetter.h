#pragma once

#include "game/framework/transform_object.h"

namespace zarv {

/// Keeps its object lying flat, facing down, however its parent turns.
class ZResetter : public TransformObject {
public:
    void OnLateUpdate() override { GetTransform().SetEulerAngles(kFacingDown); }

private:
    static constexpr Vec3 kFacingDown{90, 0, 0};
};

}  // namespace zarv
