/*
 * Turns tagged UTF-8 into styled characters, and into plain text without the tags. `Read` tries
 * each stretch from `<` to `>` as a tag and otherwise emits one character, styled from the tops of
 * the size and colour stacks and the bold depth. The parser gathers both results as it goes, and
 * each public function moves out the one it needs.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/ui/text_sprites.h"

namespace zarv {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", kBlack},
    {"white", kWhite},
    {"red", Color::Hex(0xFF4A4A)},
    {"green", Color::Hex(0x5BDB3B)},
    {"blue", Color::Hex(0x3FA9FF)},
    {"yellow", Color::Hex(0xFFDD3C)},
    {"orange", Color::Hex(0xFF9A2B)},
    {"purple", Color::Hex(0xB565F5)},
    {"grey", Color::Hex(0x9AA6B5)},
    {"lightblue", Color::Hex(0xA9E4FF)},
};

/// Takes one character off the front of UTF-8; a broken sequence gives the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length. 0xE2 has three, so its low four bits
    // start the character, and E2 82 AC comes out as U+20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte with no lead before it.
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so it is read next as a character of its
        // own.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (EqualsIgnoringCase(name, value)) return color;
    }
    // A bad colour becomes none, which makes `Push` refuse the tag and leaves it in the text.
    try {
        return Color::Parse(value);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

class Parser {
public:
    Parser(float size, float tagScale) : sizes{size}, tagScale(tagScale) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t tagEnd = text.front() == '<' ? text.find('>') : text.npos;
            // When this fails, only the `<` is emitted and reading resumes right behind it. In `<3
            // <b>` the first try sees `3 <b`, which is no tag, yet `<b>` is still found
            // afterwards.
            if (tagEnd != text.npos && ApplyTag(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
                continue;
            }
            const std::string_view before = text;
            Emit(TakeCharacter(text));
            // Copies the bytes as they came, so a broken sequence stays as it was in the plain
            // text.
            plainText += before.substr(0, before.size() - text.size());
        }
    }

    std::vector<StyledCharacter> characters;
    std::string plainText;

private:
    void Emit(char32_t character, Sprite picture = {}) {
        characters.push_back({character, sizes.back(), colors.back(), boldDepth > 0, std::move(picture)});
    }

    /// Returns false, with nothing changed, for what is not a tag.
    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string name = ToLower(Trim(tag.substr(0, equals)));
        if (equals == tag.npos) return ApplyBareTag(name);
        const std::string_view value = Unquoted(Trim(tag.substr(equals + 1)));
        if (name == "color") return Push(colors, ReadColor(value));
        if (name == "size") return Push(sizes, ReadSize(value));
        if (name == "sprite name" && !value.empty()) return EmitPicture(TextSprites::Named(value));
        if (name == "sprite index" || name == "sprite") {
            const std::optional<int> index = ParseInt(value);
            return index && EmitPicture(TextSprites::At(*index));
        }
        return false;
    }

    bool ApplyBareTag(std::string_view name) {
        if (name == "/color") return Pop(colors);
        if (name == "/size") return Pop(sizes);
        if (name == "b" || name == "/b") {
            // Bold tags nest by count. The floor of 0 keeps a stray closing tag from cancelling a
            // later opening one.
            boldDepth = std::max(boldDepth + (name == "b" ? 1 : -1), 0);
            return true;
        }
        // Goes through `Read` so that the line break reaches the plain text as well as the
        // characters.
        if (name == "br") Read("\n");
        return name == "br";
    }

    // Shares and steps start from the text's base size, not from an enclosing size tag. With a
    // base of 20 and a `tagScale` of 2, "80%" gives 16, "+4" gives 28, "-4" gives 12 and "26"
    // gives 52. A result that is not finite and above 0 makes the tag malformed.
    std::optional<float> ReadSize(std::string_view value) const {
        const bool isShare = value.ends_with('%');
        const bool isStep = value.starts_with('+') || value.starts_with('-');
        if (isShare) value.remove_suffix(1);
        if (value.starts_with('+')) value.remove_prefix(1);
        const std::optional<float> number = ParseFloat(value);
        if (!number) return std::nullopt;
        const float size = isShare ? sizes.front() * *number / 100 : (isStep ? sizes.front() : 0) + *number * tagScale;
        return std::isfinite(size) && size > 0 ? std::optional(size) : std::nullopt;
    }

    // An empty picture emits nothing but still counts as a tag, so the markup does not show up as
    // text.
    bool EmitPicture(Sprite picture) {
        if (picture) Emit(StyledCharacter::kPicture, std::move(picture));
        return true;
    }

    template <class Stack, class Value>
    static bool Push(Stack& stack, const std::optional<Value>& value) {
        if (value) stack.push_back(*value);  // NOLINT(bugprone-optional-value-conversion): sizes are plain numbers
        return value.has_value();
    }

    template <class Stack>
    static bool Pop(Stack& stack) {
        // The bottom entry is the text's own style and stays, so `back()` in `Emit` is valid. A
        // closing tag with nothing to close is swallowed.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> sizes;
    // Starts with none, which stands for the text's own colour.
    std::vector<std::optional<Color>> colors{std::nullopt};
    int boldDepth = 0;
    float tagScale;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, float tagScale) {
    Parser parser(size, tagScale);
    parser.Read(text);
    return std::move(parser.characters);
}

std::string WithoutTags(std::string_view text) {
    // Large enough that no relative size tag comes out below zero and so counts as malformed.
    constexpr float kAnySize = 1000;
    Parser parser(kAnySize, 1);
    parser.Read(text);
    return std::move(parser.plainText);
}

}  // namespace zarv
