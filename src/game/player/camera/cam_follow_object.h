#pragma once

#include "engine/tween/tween_handle.h"
#include "game/framework/transform_object.h"

namespace zarv {

/// Glides after a transform.
class CamFollowObject : public TransformObject {
public:
    void Describe(Fields& fields) override;
    void OnFixedUpdate() override { FollowIn(UpdateType::Fixed); }
    void OnUpdate() override { FollowIn(UpdateType::Normal); }
    void OnLateUpdate() override { FollowIn(UpdateType::Late); }

private:
    void FollowIn(UpdateType moment);

    Ref<Transform> playerTransform;
    /// The share of the way covered per second.
    float smoothSpeed = 0.125f;
    UpdateType updateType = UpdateType::Normal;
};

}  // namespace zarv
