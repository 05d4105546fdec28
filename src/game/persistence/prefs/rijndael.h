#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarv {

/// The preferences' cipher, under this installation's IV. A failure is logged.
class Rijndael {
public:
    /// Nothing on failure.
    static std::optional<std::string> Encrypt(std::string_view text, std::string_view key);
    /// Empty on failure, as for a wrong key.
    static std::string Decrypt(std::string_view bytes, std::string_view key);

private:
    static std::string EncryptStringToBytes(std::string_view text, std::string_view key, std::string_view iv);
    static std::string DecryptStringFromBytes(std::string_view bytes, std::string_view key, std::string_view iv);
};

}  // namespace zarv
