/*
 * Signs bytes with OpenSSL's HMAC, and turns raw bytes into text as hexadecimal or URL-safe
 * base64. The functions share no state, and a signature passes through one of the two encoders
 * when it has to travel as text.
 */
#include "engine/net/signing.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace zarv::signing {

std::string HmacSha256(std::string_view key, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A key of no bytes still signs; the library wants a pointer all the same.
    static constexpr unsigned char kNoKey = 0;
    const void* keyBytes = key.empty() ? static_cast<const void*>(&kNoKey) : key.data();
    if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
              data.size(), digest, &length)) {
        throw std::runtime_error("Cannot sign");
    }
    // The length is given because a digest may contain zero bytes.
    return {reinterpret_cast<const char*>(digest), length};
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char each : bytes) {
        // Made unsigned first, since a negative char would shift to a negative index.
        const auto byte = static_cast<unsigned char>(each);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

std::string ToBase64Url(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the NUL the library appends: 4
    // bytes need 8 + 1. The count it returns leaves the NUL out, so the resize drops it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& each : text) {
        if (each == '+')
            each = '-';
        else if (each == '/')
            each = '_';
    }
    return text;
}

}  // namespace zarv::signing
