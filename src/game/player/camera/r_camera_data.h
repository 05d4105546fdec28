/*
 * Holds a virtual camera's aim, follow and lens settings as plain values, which each struct hands
 * to a `Fields` visitor under fixed keys. Those keys, not the member names, are what a record has
 * to match, so a member can be renamed freely but a key cannot. Nothing here checks a range or
 * applies a value to a camera.
 */
#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/persistence/storage/models/r_vector3.h"

namespace zarv {

// A virtual camera's settings in the form in which remote configuration gives them.

struct RVector2 {
    float x = 0;
    float y = 0;

    // These keys are lower case, unlike the capitalised ones of the groups below.
    void Describe(Fields& fields) { fields("x", x)("y", y); }
};

/// How the camera aims.
struct RComposerData {
    RVector3 trackedObjectOffset;
    float lookAheadTime = 0;
    float lookAheadSmoothing = 0;
    bool lookAheadIgnoreY = false;
    float horizontalDamping = 0;
    float verticalDamping = 0;

    void Describe(Fields& fields) {
        fields("TrackedObjectOffset", trackedObjectOffset)("LookAheadTime", lookAheadTime);
        fields("LookAheadSmoothing", lookAheadSmoothing)("LookAheadIgnoreY", lookAheadIgnoreY);
        fields("HorizontalDamping", horizontalDamping)("VerticalDamping", verticalDamping);
    }
};

/// How the camera follows.
struct RTransposerData {
    // The braces start it at the enumerator of value zero instead of leaving it indeterminate.
    BindingMode bindingMode{};
    RVector3 followOffset;
    float xDamping = 0;
    float yDamping = 0;
    float zDamping = 0;
    float yawDamping = 0;

    void Describe(Fields& fields) {
        fields("BindingMode", bindingMode)("FollowOffset", followOffset);
        fields("XDamping", xDamping)("YDamping", yDamping)("ZDamping", zDamping)("YawDamping", yawDamping);
    }
};

struct RLensData {
    /// The vertical field of view in degrees, whatever its name.
    float focalLength = 0;
    float nearClipPlane = 0;
    float farClipPlane = 0;
    RVector2 lensShift;
    float dutch = 0;

    void Describe(Fields& fields) {
        fields("FocalLength", focalLength)("NearClipPlane", nearClipPlane)("FarClipPlane", farClipPlane);
        fields("LensShift", lensShift)("Dutch", dutch);
    }
};

struct RCameraData {
    // Each group is optional as a whole, so an absent group can be told apart from one whose
    // values are all zero.
    std::optional<RComposerData> aimData;
    std::optional<RTransposerData> followData;
    std::optional<RLensData> lensData;

    void Describe(Fields& fields) { fields("AimData", aimData)("FollowData", followData)("LensData", lensData); }
};

}  // namespace zarv
