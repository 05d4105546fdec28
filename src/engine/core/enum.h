#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Declares an enumeration that knows its members' names:
///
///     ZARV_ENUM(Tide, Low, High = 4, Spring);
///
/// A member's value may be a whole number, `1 << n`, or earlier members joined by `|`.
#define ZARV_ENUM(Name, ...)                                                 \
    enum class Name { __VA_ARGS__ };                                         \
    [[maybe_unused]] constexpr ::zarv::EnumDeclaration DeclarationOf(Name) { \
        return {#Name, #__VA_ARGS__};                                        \
    }                                                                        \
    static_assert(true)

/// `ZARV_ENUM` for use inside a class.
#define ZARV_NESTED_ENUM(Name, ...)                                                 \
    enum class Name { __VA_ARGS__ };                                                \
    [[maybe_unused]] friend constexpr ::zarv::EnumDeclaration DeclarationOf(Name) { \
        return {#Name, #__VA_ARGS__};                                               \
    }                                                                               \
    static_assert(true)

/// Gives an enumeration of bit flags its `|` and `&`. Content writes such a value as a list of names.
#define ZARV_FLAGS(Name)                                               \
    [[maybe_unused]] constexpr Name operator|(Name left, Name right) { \
        return Name(int(left) | int(right));                           \
    }                                                                  \
    [[maybe_unused]] constexpr Name operator&(Name left, Name right) { \
        return Name(int(left) & int(right));                           \
    }                                                                  \
    static_assert(true)

namespace zarv {

struct EnumDeclaration {
    std::string_view name;
    std::string_view members;
};

enum class LetterCase { Match, Ignore };

/// The names and values of one enumeration, in declaration order.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumInfo(EnumDeclaration declaration);

    std::string_view Name() const { return name; }
    const std::vector<Member>& Members() const { return members; }
    const Member* Find(int value) const;
    const Member* Find(std::string_view memberName, LetterCase letterCase = LetterCase::Match) const;
    /// The member's name, or the number when no member has that value.
    std::string NameOf(int value) const;

private:
    int Evaluate(std::string_view expression) const;

    std::string_view name;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DeclarationOf(value); };

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
    static const EnumInfo info(DeclarationOf(E{}));
    return info;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumInfoOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Match) {
    const EnumInfo::Member* member = EnumInfoOf<E>().Find(name, letterCase);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDeclared(E value) {
    return EnumInfoOf<E>().Find(static_cast<int>(value)) != nullptr;
}

/// Every member, in declaration order.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> list;
        for (const EnumInfo::Member& member : EnumInfoOf<E>().Members()) list.push_back(static_cast<E>(member.value));
        return list;
    }();
    return values;
}

/// True when `value` has every bit of `flags`.
template <NamedEnum E>
constexpr bool HasFlags(E value, E flags) {
    return (static_cast<int>(value) & static_cast<int>(flags)) == static_cast<int>(flags);
}

bool EqualIgnoringCase(std::string_view left, std::string_view right);

}  // namespace zarv

template <zarv::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(E value, Context& context) const {
        return fmt::formatter<std::string_view>::format(zarv::EnumName(value), context);
    }
};
