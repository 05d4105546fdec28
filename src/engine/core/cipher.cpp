/*
 * Encrypts, decrypts, hashes and draws random text through OpenSSL. Both directions share one
 * routine and differ only in the flag it hands over, so key checks and buffer sizes are the same
 * for both. A failing OpenSSL call ends in a CipherError, and nothing is kept from one call to the
 * next.
 */
#include "engine/core/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

#include <fmt/format.h>

namespace zarv {

namespace cipher {
namespace {

// The numbers are the ones EVP_CipherInit_ex expects for its direction, so they must not change.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Check(bool succeeded) {
    if (succeeded) return;
    // The reason is null when the queue is empty or the code has no text. Clearing the queue keeps
    // leftover entries from being reported as the cause of a later failure.
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();
    throw CipherError(reason ? reason : "the cipher failed");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Run(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the views hold, so a
    // short key must stop here.
    if (key.size() != kKeySize || iv.size() != kBlockSize) throw CipherError("the key or the IV has the wrong length");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free);
    Check(context != nullptr);
    Check(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv),
                            static_cast<int>(direction)) == 1);

    // Padding adds 1 to 16 bytes: 5 bytes encrypt to 16, and 16 to 32. One spare block is thus
    // enough.
    std::string output(input.size() + kBlockSize, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    Check(EVP_CipherUpdate(context.get(), target, &bodySize, Bytes(input), static_cast<int>(input.size())) == 1);
    // The last block goes right behind the body. When decrypting, this is the call that fails on
    // malformed padding.
    Check(EVP_CipherFinal_ex(context.get(), target + bodySize, &tailSize) == 1);
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return Run(Direction::Encrypt, bytes, key, iv);
}

std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return Run(Direction::Decrypt, bytes, key, iv);
}

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) == 1);
    std::string hex;
    for (unsigned int index = 0; index < length; ++index) hex += fmt::format("{:02x}", digest[index]);
    return hex;
}

// With 62 characters, bytes 0 to 61 are kept and roughly three draws in four are discarded.
std::string RandomSecret(std::size_t length, std::string_view alphabet) {
    std::string secret;
    while (secret.size() < length) {
        unsigned char byte = 0;
        Check(RAND_bytes(&byte, 1) == 1);
        // Drawing again, rather than wrapping round, keeps every character equally likely.
        if (byte < alphabet.size()) secret += alphabet[byte];
    }
    return secret;
}

}  // namespace cipher

}  // namespace zarv
