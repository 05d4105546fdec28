#pragma once

#include "engine/render/water_renderer.h"
#include "engine/tween/tween.h"
#include "game/app/levels/level_system.h"

namespace zarv {

/// How one sea looks from within.
struct ColorSet {
    Color fogColor;
    float fogStart = 0;
    float fogEnd = 0;
    Color deepColor;
    /// The deep colour and the fog colour take this many times as long to blend, and start this many seconds late.
    float deepColorLerpMultiplier = 1;
    float deepColorDelay = 0;
    Color shallowColor;
    Color horizonColor;
    /// None gives the water's own ripples.
    Sprite underWaterCausticTexture;
    float underWaterBrightness = 0;

    void Describe(Fields& fields);
};

struct ColorSetSo {
    /// From level 1 on.
    std::vector<ColorSet> waterColorSet;

    /// A level outside the list takes the nearest set.
    const ColorSet& ForLevel(int level) const;
    void Describe(Fields& fields) { fields("waterColorSet", waterColorSet); }
};

/// Gives the water and the fog the look of the current sea, and blends them when the creature travels.
class LevelColorSystem : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(ILevelSystem& levels);

    void SetColorCurrentLevel();
    /// Ends shortly before `duration` with a jump to that level's look, unless another transition has taken over.
    Task<> DoWaterColorToLevel(int level, float duration);

private:
    Task<> Init();
    void Apply(const ColorSet& look);
    void BlendTo(const ColorSet& look, float duration);
    Tween BlendWater(std::string_view property, Color color, float seconds);

    Asset<ColorSetSo> colorSetSo;
    Ref<WaterRenderer> waterRenderer;
    /// For the shallow and the horizon colours.
    Curve colorEase;

    Ref<ILevelSystem> levelSystem;
    int transitionsStarted = 0;
};

}  // namespace zarv
