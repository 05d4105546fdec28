#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace zarv {

/// Where a partly filled image starts. `Clockwise` and `Anticlockwise` sweep from the top.
ZARV_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A sprite in a rectangle, or plain colour without one. A sprite with a border is sliced; any other keeps its
/// proportions unless `keepAspect` is off.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(QuadList& quads, Color tint) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value) { sprite = value; }
    /// Shown in place of the sprite until it is set to none.
    void SetOverrideSprite(const Sprite& value) { overrideSprite = value; }

    /// Held to 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? Clamp01(amount) : 0; }

    bool IsGrey() const { return grey; }
    void SetGrey(bool value) { grey = value; }

private:
    /// The part of the unit square that a straight fill covers.
    Rect FilledShare() const;

    Sprite sprite;
    Sprite overrideSprite;
    FillFrom fillFrom = FillFrom::Left;
    float fillAmount = 1;
    /// Shrinks or fattens a sliced sprite's border.
    float borderScale = 1;
    bool keepAspect = true;
    bool grey = false;
    bool additive = false;
};

}  // namespace zarv
