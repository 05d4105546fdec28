#pragma once

#include <string>

namespace zarv {

/// This installation's cipher key and IV. They are secrets: never log them.
struct CipherSettings {
    std::string key;  ///< 32 printable ASCII characters.
    std::string iv;   ///< 16 digits.

    /// Both from ZARVELUNE_ENCRYPTION_KEY and ZARVELUNE_ENCRYPTION_IV when each is set in its form, or else both from
    /// keys.json, which is made on first use. Throws when the file can be neither read nor made.
    static const CipherSettings& Get();
};

}  // namespace zarv
