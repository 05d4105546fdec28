#pragma once

#include <string>

namespace zarv {

/// This installation's cipher key and IV. They are secrets: never log them.
struct CipherSettings {
    std::string key;  ///< 32 printable ASCII characters.
    std::string iv;   ///< 16 digits.

    /// From ZARVELUNE_ENCRYPTION_KEY and ZARVELUNE_ENCRYPTION_IV, and for what those do not give from keys.json,
    /// which is made on first use. Throws when the file can be neither read nor made.
    static const CipherSettings& Get();
};

}  // namespace zarv
