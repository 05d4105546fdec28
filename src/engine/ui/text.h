#pragma once

#include <limits>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace zarv {

/// Rich text (see rich_text.h) in a rectangle: by default white, outlined, centred, wrapped and shrunk to fit. It is
/// typeset only when it is drawn or asked about. For text in the world, put it on a world canvas.
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void OnEnable() override { Invalidate(); }
    void OnResized() override { Invalidate(); }
    void Draw(QuadList& quads, Color tint) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    std::string PlainText() const { return WithoutTags(text); }

    float FontSize() const { return size; }
    void SetFontSize(float value);
    /// `width` is a share of the font size, at most about 0.2; 0 for no outline.
    void SetOutline(float width, Color color);
    /// Draws only so many characters, in the places that they have in the whole text.
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters = count; }

    /// What it would take, unshrunk, at its present width; on as few lines as can be when it fits its width to them.
    Vec2 PreferredSize() const;
    /// Their corners may be moved, and stay moved until the text or its rectangle changes.
    std::span<PlacedCharacter> Characters();

private:
    void Invalidate();
    void UpdateLayout() override { GetRect().FitTo(PreferredSize(), fit); }
    bool Wraps() const { return wrap && !HasFlags(fit, SizeFit::Width); }
    /// The least share of its size that keeps it readable where it is drawn.
    float LeastScale() const;

    std::string text;
    float size = 44;
    Anchors align;
    bool wrap = true;
    /// The share of its size that it may shrink to; 1 for never.
    float smallestScale = 0.5f;
    SizeFit fit = SizeFit::None;
    float lineSpacing = 1;
    /// Multiplies the sizes that tags give as numbers.
    float tagScale = 1;
    float outline = 0.11f;
    Color outlineColor = Color::Hex(0x0B2442);

    int maxVisibleCharacters = std::numeric_limits<int>::max();
    std::optional<std::vector<PlacedCharacter>> characters;
    /// The screen's scale when it was last typeset.
    float typesetScale = 0;
};

}  // namespace zarv
