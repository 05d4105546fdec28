#pragma once

#include <string>
#include <string_view>

#include "engine/core/errors.h"

namespace zarv {

struct CipherError : Error {
    using Error::Error;
};

/// AES-256 in CBC mode with PKCS7 padding. The key has 32 bytes and the IV 16. Failures throw CipherError.
namespace cipher {

inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kBlockSize = 16;

std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iv);

/// The SHA-256 digest of the bytes, in lower-case hexadecimal.
std::string Digest(std::string_view bytes);

/// Characters drawn evenly from the alphabet by the system's secure generator, not by the game's seeded one.
std::string RandomSecret(std::size_t length, std::string_view alphabet);

}  // namespace cipher

}  // namespace zarv
