#pragma once

#include <string>
#include <string_view>

namespace zarv::signing {

/// HMAC-SHA256 of the bytes, keyed with the bytes of `key`: the 32 raw bytes.
std::string HmacSha256(std::string_view key, std::string_view data);
/// Lower-case hexadecimal, two digits a byte.
std::string ToHex(std::string_view bytes);
/// Base64 with "-" and "_" in place of "+" and "/", and no padding.
std::string ToBase64Url(std::string_view bytes);

}  // namespace zarv::signing
