#pragma once

#include <algorithm>
#include <utility>

#include "engine/core/enum.h"
#include "engine/core/errors.h"

namespace zarv::inline Calvane::inline Core {

/// Lists, looks up and steps through the values of an enumeration. A look-up that finds nothing gives the zero value.
template <NamedEnum T>
class Enumeration {
public:
    /// In ascending order, with negative values last.
    static std::vector<T> GetList() {
        std::vector<T> values = EnumValues<T>();
        std::ranges::stable_sort(values, {}, [](T value) { return static_cast<unsigned>(value); });
        return values;
    }

    static bool IsNameExists(std::string_view enumName, bool checkCase = false) {
        return Named(enumName, checkCase).has_value();
    }

    static T GetEnum(std::string_view enumName, bool checkCase = false) {
        return Named(enumName, checkCase).value_or(T{});
    }

    /// Throws `OutOfRangeError` when it meets a value beyond 16 bits before a match.
    static T GetEnum(int enumInt) {
        for (const T value : GetList()) {
            const int number = static_cast<int>(value);
            if (!std::in_range<std::int16_t>(number)) throw OutOfRangeError(EnumName(value) + " is beyond 16 bits");
            if (number == enumInt) return value;
        }
        return T{};
    }

    // From an undeclared value these give the first value, except `PrevLoop`, which gives the last.

    static T Next(T source) { return source == GetList().back() ? source : NextLoop(source); }
    static T Prev(T source) {
        return source == GetList().front() || !IsDeclared(source) ? GetList().front() : PrevLoop(source);
    }
    static T NextLoop(T source) { return Following(GetList(), source); }
    static T PrevLoop(T source) {
        std::vector<T> values = GetList();
        std::ranges::reverse(values);
        return Following(values, source);
    }

private:
    static std::optional<T> Named(std::string_view name, bool checkCase) {
        return ParseEnum<T>(name, checkCase ? LetterCase::Match : LetterCase::Ignore);
    }

    static T Following(const std::vector<T>& values, T source) {
        const auto found = std::ranges::find(values, source);
        return values.end() - found > 1 ? *(found + 1) : values.front();
    }
};

}  // namespace zarv::inline Calvane::inline Core
