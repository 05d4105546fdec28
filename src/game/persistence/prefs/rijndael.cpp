/*
 * Wraps the cipher with checks for empty arguments and turns its errors into return values, so
 * callers test a result instead of catching. The public methods fetch the IV themselves and pass
 * it to the private ones, which do the work and may throw.
 */
#include "game/persistence/prefs/rijndael.h"

#include "engine/core/cipher.h"
#include "engine/core/log.h"
#include "game/persistence/prefs/cipher_settings.h"

namespace zarv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Require(std::string_view argument, const char* name) {
    if (argument.empty()) throw ArgumentNullError(fmt::format("{} is empty", name));
}

}  // namespace

std::optional<std::string> Rijndael::Encrypt(std::string_view text, std::string_view key) {
    try {
        // The IV is fetched inside the try, so an `Error` from the settings is also logged and
        // returned as no result.
        return EncryptStringToBytes(text, key, CipherSettings::Get().iv);
    } catch (const Error& error) {
        Log::Error("Error: {}", error.what());
        return std::nullopt;
    }
}

std::string Rijndael::Decrypt(std::string_view bytes, std::string_view key) {
    try {
        return DecryptStringFromBytes(bytes, key, CipherSettings::Get().iv);
    } catch (const Error& error) {
        Log::Warning("Error: {}", error.what());
        return {};
    }
}

std::string Rijndael::EncryptStringToBytes(std::string_view text, std::string_view key, std::string_view iv) {
    Require(text, "plainText");
    Require(key, "Key");
    Require(iv, "IV");
    return cipher::Encrypt(text, key, iv);
}

std::string Rijndael::DecryptStringFromBytes(std::string_view bytes, std::string_view key, std::string_view iv) {
    Require(bytes, "cipherText");
    Require(key, "Key");
    Require(iv, "IV");
    const std::string text = cipher::Decrypt(bytes, key, iv);
    // Drops a leading mark of three bytes, so a decrypted text of 5 bytes that starts with it
    // comes back as 2. `EncryptStringToBytes` adds none.
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace zarv
