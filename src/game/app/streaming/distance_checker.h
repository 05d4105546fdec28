#pragma once

#include <optional>
#include "game/app/services/geometry_records.h"
#include "game/app/streaming/addressable_roles.h"

namespace zarv {

/// Follows how much ground the camera can see at its widest.
class CamTracker : public Tracked {
public:
    Event<const WidthHeight&> OnRadiusChanged;

    CamTracker();

    /// Reports the view at the camera's greatest height and field of view.
    void CheckRadius(float maxY, float maxFov);
    /// Measures the ground in view right now by casting rays at it; nothing when one of them misses.
    static std::optional<WidthHeight> CalculateWidthHeight();
};

ZARV_ENUM(DistanceSpawningType, Spawnable, Despawnable, None);
ZARV_ENUM(DistanceLoadingType, Loadable, Unloadable, None);

struct DistanceType {
    DistanceSpawningType spawningType = DistanceSpawningType::None;
    DistanceLoadingType loadingType = DistanceLoadingType::None;
};

/// Sorts loaders into nested rectangles around the point that the camera looks at. Content is switched on inside the
/// inner one, and is loaded inside the outer one.
class DistanceChecker : public Tracked {
public:
    DistanceChecker();

    /// Asks for nothing while there is no camera.
    DistanceType CheckDistance(const IAddressableLoader& loader) const { return CheckDistance(loader, LookPoint()); }
    /// The point on the ground that the rectangles are centred on, as the camera is now; nothing without a camera. A
    /// pass over many loaders works it out once, and again after anything that may have moved the camera.
    std::optional<Vec3> LookPoint() const;
    /// As the camera was when the point was worked out.
    DistanceType CheckDistance(const IAddressableLoader& loader, const std::optional<Vec3>& lookPoint) const;
    /// The loading half of `CheckDistance`, as far as loading needs it: of a loaded loader it tells only whether it may
    /// be unloaded, so that a pass asks its content whether it is switched on only out of the outer band.
    DistanceLoadingType CheckLoading(const IAddressableLoader& loader, const std::optional<Vec3>& lookPoint) const;

private:
    /// How far the loader lies outside the inner rectangle; negative inside it.
    float BeyondInner(const IAddressableLoader& loader, Vec3 lookPoint) const;

    CamTracker camTracker;
    /// Zero until the camera has first reported its zoom.
    WidthHeight widthHeight;
};

}  // namespace zarv
