#pragma once

#include "engine/scene/object.h"

namespace zarv {

/// Where a part of an enemy sits while it is not being thrown.
struct RestingPlace {
    Ref<Transform> parent;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    static RestingPlace Of(const Object& part) {
        const Transform& now = part.GetTransform();
        return {now.Parent(), now.LocalPosition(), now.LocalRotation(), now.LocalScale()};
    }

    void PutBack(const Object& part) const {
        Transform& transform = part.GetTransform();
        transform.SetParent(parent.Get(), KeepPose::Local);
        transform.SetLocalPose(position, rotation);
        transform.SetLocalScale(scale);
    }
};

}  // namespace zarv
