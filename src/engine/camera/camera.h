#pragma once

#include <array>

#include "engine/camera/view.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace zarv {

/// Sees the world from its object's transform. All of it works without a graphics device.
class Camera : public Component {
public:
    /// Before any component that asks for the main camera when it is created.
    static constexpr int kOrder = -1000;

    /// The camera that frames are drawn through: of the enabled ones that are `main`, the last enabled. Or null.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Lens& GetLens() { return lens; }
    /// The lens's, as it is given for a phone held upright.
    float FieldOfView() const { return lens.fieldOfView; }
    /// From the top of the screen to the bottom, as it is drawn on a screen of this shape: a window wider than such a
    /// phone sees as much across its shorter side as the phone does across its width, so that the creature keeps its
    /// size on the screen and the wider side shows more sea.
    float SeenFieldOfView() const;
    void SetFieldOfView(float degrees) { lens.fieldOfView = degrees; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }

    /// As wide as the screen is now.
    View GetView() const;

    /// A viewport point runs from (0, 0) at the bottom left to (1, 1). Its z is the depth, negative behind the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const { return GetView().WorldToViewport(point); }
    Vec3 ViewportToWorldPoint(Vec3 point) const { return GetView().ViewportToWorld(point); }
    /// A screen point is in pixels from the bottom left, as the interface counts; its z is the depth.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// In pixels from the top left, as touches count.
    Vec2 WorldToTouchPoint(Vec3 point) const;
    /// The view's corners at a depth, in the camera's own space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> FrustumCorners(float depth) const;
    bool Sees(Vec3 center, float radius = 0) const { return GetView().GetFrustum().Touches(center, radius); }

private:
    Lens lens;
    LayerMask cullingMask = LayerMask::All();
    bool main = true;
};

}  // namespace zarv
