#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace zarv {

/// The light and the water that the whole scene is seen in. The defaults are a sunny shallow sea.
struct Atmosphere {
    /// A camera that rises above this sees through no more fog than from here, so that zooming out does not wash the
    /// picture away.
    static constexpr float kHighestFoggedEye = 19;

    /// Fog grows from nothing at `fogStart` units from the camera to full at `fogEnd`.
    Color fogColor{0.18f, 0.77f, 0.84f, 1};
    float fogStart = 14;
    float fogEnd = 60;
    /// 0 to 1: how much more fog there is toward the edges of the view, where it also turns to `deepColor`.
    float edgeHaze = 1;
    /// The way the sunlight travels.
    Vec3 sunDirection{0.45f, -0.85f, -0.08f};
    /// The height of the floor that shadows fall on.
    float floorHeight = -1.2f;

    /// What shade, shadows and the corners of the view lean to.
    Color deepColor{0.07f, 0.45f, 0.72f, 1};
    /// The sunlight, as it arrives through the water.
    Color shallowColor{1, 1, 1, 1};
    /// The light shafts, the motes and the rims of things.
    Color horizonColor{0.72f, 0.98f, 1, 1};
    /// A picture that tiles, whose brightness is the caustics' pattern. None gives the built-in ripples.
    Sprite causticsTexture;
    /// 0 is none, 1 a sunny day.
    float causticsBrightness = 1;

    /// The distances from the eye at which fog begins and is full.
    Vec2 FogRange(Vec3 eye) const;
    /// 0 to 1.
    float FogAt(Vec3 point, Vec3 eye) const;

    /// The scene's settings: change the fog here. While a `WaterRenderer` is enabled, its material gives the colours
    /// and the caustics.
    static Atmosphere& Current();
};

}  // namespace zarv
