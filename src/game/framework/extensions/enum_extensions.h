#pragma once

#include "game/framework/enumeration.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsEnum {

/// An enumeration declared with `ZARV_FLAGS`; the flag operations refuse any other when they are compiled.
template <class T>
concept FlagsEnum = NamedEnum<T> && requires(T value) { value | value; };

template <NamedEnum T>
std::vector<T> GetValues(T = {}) {
    return Enumeration<T>::GetList();
}

template <NamedEnum T>
std::string GetDescription(T value) {
    return EnumName(value);
}

/// True when they share any bit, so never for a flag of 0.
template <FlagsEnum T>
constexpr bool IsFlagSet(T value, T flag) {
    return (value & flag) != T{};
}

/// The declared members that share a bit with the value.
template <FlagsEnum T>
std::vector<T> GetFlags(T value) {
    std::vector<T> flags = GetValues<T>();
    std::erase_if(flags, [value](T flag) { return !IsFlagSet(value, flag); });
    return flags;
}

template <FlagsEnum T>
constexpr T SetFlags(T value, T flags, bool on = true) {
    return on ? value | flags : value & static_cast<T>(~static_cast<int>(flags));
}

template <FlagsEnum T>
constexpr T ClearFlags(T value, T flags) {
    return SetFlags(value, flags, false);
}

template <FlagsEnum T>
T CombineFlags(const std::vector<T>& flags) {
    T combined{};
    for (const T flag : flags) combined = combined | flag;
    return combined;
}

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsEnum
