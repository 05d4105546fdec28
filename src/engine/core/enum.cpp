/*
 * Turns the member list of an enumeration, as source text, into names and values, and finds
 * members by either. The constructor reads the list left to right and evaluates each expression
 * against the members already stored, so their order matters.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace zarv {
namespace {

// Strips both ends only: the halves of `(1 << 3)` become `1` and `3`. Blank text gives an empty
// view, which ends the constructor's loop.
std::string_view WithoutPadding(std::string_view text) {
    const auto first = text.find_first_not_of(" ()");
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" ()") - first + 1);
}

}  // namespace

EnumInfo::EnumInfo(EnumDeclaration declaration) : name(declaration.name) {
    // One below the first implicit value: `Low, High = 4, Spring` gives 0, 4 and 5.
    int value = -1;
    for (std::string_view rest = declaration.members; !WithoutPadding(rest).empty();) {
        const std::string_view member = rest.substr(0, rest.find(','));
        // The last member has no comma after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(member.size() + 1, rest.size()));
        const auto equals = member.find('=');
        value = equals == std::string_view::npos ? value + 1 : Evaluate(member.substr(equals + 1));
        members.push_back({std::string(WithoutPadding(member.substr(0, equals))), value});
    }
}

int EnumInfo::Evaluate(std::string_view expression) const {
    // `|` is split before `<<` because it binds more loosely: `1 << 2 | 1` is 4 | 1, which is 5.
    if (const auto bar = expression.find('|'); bar != std::string_view::npos) {
        return Evaluate(expression.substr(0, bar)) | Evaluate(expression.substr(bar + 1));
    }
    if (const auto shift = expression.find("<<"); shift != std::string_view::npos) {
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
    }
    const std::string_view term = WithoutPadding(expression);
    const Member* earlier = Find(term);
    return earlier ? earlier->value : std::stoi(std::string(term), nullptr, 0);
}

const EnumInfo::Member* EnumInfo::Find(int value) const {
    // Members numbered from 0 without gaps are found by index, without a search.
    if (value >= 0 && value < std::ssize(members) && members[value].value == value) return &members[value];
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? nullptr : &*found;
}

const EnumInfo::Member* EnumInfo::Find(std::string_view memberName, LetterCase letterCase) const {
    auto found = std::ranges::find(members, memberName, &Member::name);
    if (found == members.end() && letterCase == LetterCase::Ignore) {
        found = std::ranges::find_if(members,
                                     [&](const Member& each) { return EqualsIgnoringCase(each.name, memberName); });
    }
    return found == members.end() ? nullptr : &*found;
}

std::string EnumInfo::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? member->name : std::to_string(value);
}

}  // namespace zarv
