#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarv {

/// A 128-bit identifier; all zero by default. Drawn from the game's random source, so never a secret.
class Guid {
public:
    static Guid NewGuid();

    /// Reads 32 hexadecimal digits, with or without the four hyphens.
    static std::optional<Guid> TryParse(std::string_view text);
    /// As TryParse, but throws FormatError.
    static Guid Parse(std::string_view text);

    /// Lower case, in groups of 8-4-4-4-12.
    std::string ToString() const;
    /// The 32 digits alone.
    std::string ToDigits() const;
    bool IsEmpty() const { return *this == Guid(); }

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

}  // namespace zarv
