/*
 * Breaks styled characters into lines and places them in a room. Typeset has BreakLines cut the
 * text, by repeated calls of TakeLine, at smaller and smaller scales until Fits agrees or the
 * least scale is reached, then places the characters line by line. Lines and paragraphs are
 * measured at full size: a smaller scale is tried by widening the room instead, and is multiplied
 * in only at placement. Each character taken in yields one placed character in the same order,
 * blanks included, so indices match.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"

namespace zarv {
namespace {

// In ems.
constexpr float kTracking = 0.02f;
constexpr float kPictureSize = 1.3f;
constexpr float kPictureGap = 0.06f;
/// A text may stand in a room this much lower than its lines, since they are partly air.
constexpr float kLineAir = 0.2f;

constexpr float kShrinkStep = 0.94f;
// Keeps a text from wrapping through float error in a room exactly as wide as it measured.
constexpr float kRoundingSlack = 0.05f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Covers the characters from begin up to, but not including, end.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the blanks at its end.
    float width = 0;
    /// That of its largest character.
    float size = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size;
    // Set when a line had to end inside a word, which Fits refuses.
    bool breaksWord = false;
};

bool IsSpace(const StyledCharacter& styled) {
    // Line breaks and other control characters count as blanks; a no-break space does not, so no
    // line ends at it.
    return styled.character <= U' ';
}

float AdvanceOf(const StyledCharacter& styled) {
    if (styled.picture) return (kPictureSize + 2 * kPictureGap) * styled.size;
    if (styled.character < U' ') return 0;
    return (Font::Shared().Measure(styled.character).advance + kTracking) * styled.size;
}

/// Around the character, in ems from the pen on the baseline.
Rect BoundsOf(const StyledCharacter& styled) {
    if (IsSpace(styled)) return {};
    if (!styled.picture) return Font::Shared().Measure(styled.character).bounds;
    // Puts the picture's middle at half the height of the capitals.
    const Vec2 corner(kPictureGap, (Font::kCapitalHeight - kPictureSize) / 2);
    return {corner, corner + kPictureSize};
}

// Takes characters until one that is no blank passes the width, then goes back to just after the
// last blank. With room for five letters, "abc def" gives "abc " with the width of "abc", and
// "def" starts the next line. Without a blank to go back to, the word is cut.
Line TakeLine(std::span<const StyledCharacter> characters, std::size_t begin, float width, bool& breaksWord) {
    Line line{begin, begin};
    std::optional<Line> upToLastBlank;
    float pen = 0;
    while (line.end < characters.size()) {
        const StyledCharacter& next = characters[line.end];
        pen += AdvanceOf(next);
        if (!IsSpace(next)) {
            // Blanks may hang over the edge. The first visible character is taken however wide it
            // is, so each line moves forward and BreakLines comes to an end.
            if (pen > width + kRoundingSlack && line.width > 0) {
                breaksWord |= !upToLastBlank;
                return upToLastBlank.value_or(line);
            }
            line.width = pen;
        }
        line.size = std::max(line.size, next.size);
        ++line.end;
        if (next.character == U'\n') break;
        // Blanks that open a line are no place to break, or the line would hold nothing else.
        if (IsSpace(next) && line.width > 0) upToLastBlank = line;
    }
    return line;
}

Paragraph BreakLines(std::span<const StyledCharacter> characters, float width, float lineSpacing) {
    Paragraph paragraph;
    // Each line starts where the last one ended, so a line break at the very end adds no empty
    // line.
    for (std::size_t begin = 0; begin < characters.size(); begin = paragraph.lines.back().end) {
        const Line& line = paragraph.lines.emplace_back(TakeLine(characters, begin, width, paragraph.breaksWord));
        paragraph.size.x = std::max(paragraph.size.x, line.width);
        paragraph.size.y += line.size * Font::kLineHeight * lineSpacing;
    }
    return paragraph;
}

bool Fits(const Paragraph& paragraph, Vec2 room) {
    if (paragraph.lines.empty()) return true;
    const float height = paragraph.size.y - kLineAir * paragraph.lines.front().size;
    return !paragraph.breaksWord && paragraph.size.x <= room.x + kRoundingSlack && height <= room.y + kRoundingSlack;
}

PlacedCharacter Place(const StyledCharacter& styled, Vec2 pen, float scale) {
    PlacedCharacter placed{styled};
    placed.size *= scale;
    const Rect bounds = BoundsOf(styled);
    const auto corner = [&](float x, float y) { return Vec3(pen + bounds.At({x, y}) * placed.size, 0); };
    placed.visible = !bounds.Empty();
    placed.corners = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    return placed;
}

}  // namespace

Vec2 MeasureText(std::span<const StyledCharacter> characters, float width, float lineSpacing) {
    return BreakLines(characters, width, lineSpacing).size;
}

std::vector<PlacedCharacter> Typeset(std::span<const StyledCharacter> characters, const TextSetting& setting) {
    const Rect& room = setting.room;
    const auto breakAt = [&](float scale) {
        // At half scale a room 200 wide holds lines that measure 400 at full size.
        return BreakLines(characters, setting.wrap ? room.Width() / scale : kUnlimited, setting.lineSpacing);
    };
    float scale = 1;
    Paragraph paragraph = breakAt(scale);
    // Tries 1, 0.94, about 0.88 and so on. At the least scale the text is taken as it is, even if
    // it overflows; a least scale of 1 skips the loop.
    while (scale > setting.smallestScale && !Fits(paragraph, room.Size() / scale)) {
        scale = std::max(scale * kShrinkStep, setting.smallestScale);
        paragraph = breakAt(scale);
    }

    std::vector<PlacedCharacter> placed;
    placed.reserve(characters.size());
    // Alignment 1 starts at the room's top and 0 ends at its bottom. A text 60 high, centred in
    // 100, starts 20 below the top.
    float top = room.max.y - (room.Height() - paragraph.size.y * scale) * (1 - setting.align.y);
    for (const Line& line : paragraph.lines) {
        const float height = line.size * Font::kLineHeight * setting.lineSpacing * scale;
        // The pen is on the baseline, placed so that the capitals stand midway in the line's
        // height.
        Vec2 pen(room.min.x + (room.Width() - line.width * scale) * setting.align.x,
                 top - (height + line.size * Font::kCapitalHeight * scale) / 2);
        for (const StyledCharacter& styled : characters.subspan(line.begin, line.end - line.begin)) {
            // A picture is centred on the line's capitals, whatever its own size.
            const float lift = styled.picture ? (line.size - styled.size) * Font::kCapitalHeight * scale / 2 : 0;
            placed.push_back(Place(styled, pen + Vec2(0, lift), scale));
            pen.x += AdvanceOf(styled) * scale;
        }
        top -= height;
    }
    return placed;
}

}  // namespace zarv
