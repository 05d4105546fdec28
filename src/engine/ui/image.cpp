/*
 * Turns an image's rectangle, sprite and fill into one call on the quad list: a sector for a round
 * fill, a sliced shape for a sprite with borders, or a plain rectangle. A straight fill is first
 * worked out as a share of the whole, from 0 to 1 on each axis, and then laid onto the rectangle.
 */
#include "engine/ui/image.h"

#include "engine/render/quad_list.h"
#include "engine/ui/shine.h"

namespace zarv {
namespace {

constexpr float kFullTurn = 360;

// The largest centred rectangle with the proportions of `size`, neither side of which may be zero.
// A 20 by 20 size in a 100 by 50 room is scaled by 2.5, to 50 by 50.
Rect FitInside(const Rect& room, Vec2 size) {
    const Vec2 half = size * std::min(room.Width() / size.x, room.Height() / size.y) / 2.f;
    return {room.Center() - half, room.Center() + half};
}

/// A sprite that is sliced along one axis only, as a pill is, scales with the other so that its ends keep their shape.
float NaturalBorderScale(const Sprite& sprite, const Rect& rect) {
    const Vec4 border = sprite.Border();
    if (border.y + border.w == 0) return rect.Height() / sprite.Size().y;
    if (border.x + border.z == 0) return rect.Width() / sprite.Size().x;
    return 1;
}

/// A nearly empty bar is a growing dot, not a sliver that pokes out of its track.
Rect WithRoundEnds(const Rect& filled, const Sprite& sprite) {
    const Vec4 border = sprite.Border();
    const Vec2 ends(border.x + border.z, sprite.Size().y);
    // Compares width/height with that of the two ends joined, multiplied out to avoid dividing.
    // With ends of 40 by 40, a 10 by 30 fill gives 400 < 1200 and becomes a 10 by 10 dot.
    const bool isTooShort = border.y + border.w == 0 && filled.Width() * ends.y < filled.Height() * ends.x;
    return isTooShort ? FitInside(filled, ends) : filled;
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite)("fillFrom", fillFrom)("fillAmount", fillAmount)("borderScale", borderScale);
    fields("keepAspect", keepAspect)("grey", grey)("additive", additive);
}

void Image::Draw(QuadList& quads, Color tint) {
    Rect rect = GetRect().LocalRect();
    if (rect.Empty() || fillAmount <= 0) return;
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    const auto* shine = Find<Shine>();
    const QuadStyle style{.color = GetColor() * tint,
                          .grey = grey ? 1.f : 0.f,
                          .additive = additive,
                          .shine = shine ? shine->Progress() : 0};
    // Borders take precedence over `keepAspect`: a sliced sprite stretches to the whole rectangle.
    const bool sliced = shown && shown.Border() != Vec4(0);
    if (shown && !sliced && keepAspect) rect = FitInside(rect, shown.Size());

    if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise) {
        const float sweep = kFullTurn * fillAmount;
        // A quarter fill sweeps 0 to 90 degrees clockwise, or 270 to 360 anticlockwise.
        const float start = fillFrom == FillFrom::Clockwise ? 0 : kFullTurn - sweep;
        return quads.AddSector({rect.min, rect.max}, shown.Region(), start, start + sweep, style);
    }
    const Rect share = FilledShare();
    const Rect filled{rect.At(share.min), rect.At(share.max)};
    if (sliced) {
        const Rect shape = fillAmount < 1 ? WithRoundEnds(filled, shown) : filled;
        // The border scale comes from the shape after filling, so that a dot's ends shrink along
        // with it.
        quads.AddSliced({shape.min, shape.max}, shown, borderScale * NaturalBorderScale(shown, shape), style);
    } else {
        // The same share cuts both rectangle and sprite, so a partial fill uncovers the picture
        // rather than squeezing it.
        quads.AddRect({filled.min, filled.max}, shown.Region().Part(share.min, share.max), style);
    }
}

Rect Image::FilledShare() const {
    switch (fillFrom) {
        case FillFrom::Right: return {{1 - fillAmount, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fillAmount}};
        case FillFrom::Top: return {{0, 1 - fillAmount}, {1, 1}};
        // Fills from the left; the round fills have already returned from Draw.
        default: return {{0, 0}, {fillAmount, 1}};
    }
}

}  // namespace zarv
