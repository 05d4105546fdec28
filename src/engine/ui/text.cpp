/*
 * Keeps a tagged text and draws it as glyph quads. Characters() parses and places the text when
 * first needed and keeps the result; Invalidate() drops it when the text, size or rectangle
 * changes. Draw() works from what is kept and adds colour, outline and the visible count, so
 * changing those needs no new typesetting.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/render/quad_list.h"
#include "engine/scene/bound_call.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace zarv {
namespace {

// In ems.
constexpr float kWeight = 0.018f;
constexpr float kBoldWeight = 0.034f;
/// As a share of the outline's width: the outline sits low, like a button's lip.
constexpr float kOutlineDrop = 0.3f;
constexpr float kLeastScale = 0.05f;
/// On a screen canvas no text shrinks to fewer pixels high than this, whatever the window's size.
constexpr float kLeastPixels = 12;

void DrawGlyph(QuadList& quads, const PlacedCharacter& placed, Color color, float outline) {
    // A copy, so that the drop does not move the kept corners. An outline of 0.11 at size 44 sits
    // about 1.45 lower.
    std::array<Vec3, 4> corners = placed.corners;
    for (Vec3& corner : corners) corner.y -= outline * kOutlineDrop * placed.size;
    const float fattening = (placed.bold ? kBoldWeight : kWeight) + outline;
    quads.AddQuad(corners, Font::Shared().Region(placed.character),
                  {.color = color, .distanceField = true, .dilate = fattening / (2 * Font::kFieldReach)});
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text)("size", size)("align", align)("wrap", wrap)("smallestScale", smallestScale)("fit", fit);
    fields("lineSpacing", lineSpacing)("tagScale", tagScale)("outline", outline)("outlineColor", outlineColor);
}

void Text::DescribeOperations(Operations& operations) {
    operations("SetText", this, &Text::SetText);
}

void Text::Draw(QuadList& quads, Color tint) {
    const Color own = GetColor();
    if (own.a <= 0) return;
    const std::span<const PlacedCharacter> all = Characters();
    // A negative count shows nothing and one beyond the end shows all; first() must not be asked
    // for more than there is.
    const auto shown = all.first(std::clamp(maxVisibleCharacters, 0, static_cast<int>(all.size())));
    const auto colorOf = [&](const PlacedCharacter& placed) {
        // A colour from a tag replaces the text's own but is still faded by its alpha.
        return (placed.color ? placed.color->WithAlpha(placed.color->a * own.a) : own) * tint;
    };
    // All outlines first, so that none cuts into the letter before it.
    for (const PlacedCharacter& placed : shown) {
        if (outline <= 0 || !placed.visible || placed.picture) continue;
        DrawGlyph(quads, placed, outlineColor.WithAlpha(outlineColor.a * colorOf(placed).a), outline);
    }
    for (const PlacedCharacter& placed : shown) {
        if (placed.picture) {
            // A picture takes the tint and the text's alpha but not its colour, and so keeps its
            // own hues.
            quads.AddQuad(placed.corners, placed.picture.Region(), {.color = tint.WithAlpha(tint.a * own.a)});
        } else if (placed.visible) {
            DrawGlyph(quads, placed, colorOf(placed), 0);
        }
    }
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Invalidate();
}

void Text::SetFontSize(float value) {
    size = value;
    Invalidate();
}

void Text::SetOutline(float width, Color color) {
    outline = width;
    outlineColor = color;
}

Vec2 Text::PreferredSize() const {
    // Without wrapping, only line breaks in the text itself start a new line.
    const float width = Wraps() ? GetRect().Width() : std::numeric_limits<float>::infinity();
    return MeasureText(ParseRichText(text, size, tagScale), width, lineSpacing);
}

std::span<PlacedCharacter> Text::Characters() {
    // LeastScale depends on the screen's scale, so a text shrunk for another scale may be too
    // small or needlessly large.
    if (characters && typesetScale != Screen::Scale()) characters.reset();
    if (!characters) {
        typesetScale = Screen::Scale();
        // Fitting may resize the rectangle, so it comes before the room is read.
        if (fit != SizeFit::None) UpdateLayout();
        const Rect room = GetRect().LocalRect();
        // Without a room to fit, as a label in the world is, the text spreads around its pivot.
        const bool confined = !room.Empty();
        characters = Typeset(ParseRichText(text, size, tagScale),
                             {.room = room,
                              .align = align.Center(),
                              .wrap = confined && Wraps(),
                              .lineSpacing = lineSpacing,
                              .smallestScale = confined ? std::max(smallestScale, LeastScale()) : 1});
    }
    return *characters;
}

float Text::LeastScale() const {
    const auto* canvas = GetTransform().FindInParents<Canvas>();
    // A size of zero would otherwise be divided by below.
    if (!canvas || canvas->IsInWorld() || size <= 0) return kLeastScale;
    // Size 44 on a screen scale of 0.5 is 22 pixels, so it may shrink to 12 / 22, about 0.55. A
    // text already under 12 pixels gets 1 and does not shrink.
    return std::clamp(kLeastPixels / (size * Screen::Scale()), kLeastScale, 1.f);
}

void Text::Invalidate() {
    characters.reset();
    if (fit != SizeFit::None) RequestLayout();
}

}  // namespace zarv
