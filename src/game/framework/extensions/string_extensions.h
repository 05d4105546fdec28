#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/framework/extensions/currency_format.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsString {

std::string ToUpperEn(std::string_view input);
float ToFloat(std::string_view input, float defaultValue = 0);
/// Only "0" and "1" count; anything else gives the default.
bool ToBool(std::string_view input, bool defaultValue = false);

/// What follows the first "Resources/", or the whole text.
std::string RemoveResourcesFolder(std::string_view input);
/// What follows the first character of the last occurrence, or the whole text.
std::string GetAfterLatestChar(std::string_view input, std::string_view character);
std::string ReplaceWith(std::string_view input, std::string_view replace, std::string_view with = {});
/// Removes each of the texts in turn.
std::string ReplaceWith(std::string_view input, std::span<const std::string> replace);
/// The address of a template file.
std::string GetProperPath(std::string_view input);

/// The local symbol for a three-letter currency code, or the code itself when it has none we know.
std::string ToCurrencySymbol(std::string_view isoCurrencyCode);

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsString
