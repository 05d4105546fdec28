#pragma once

#include <filesystem>
#include <string>

namespace zarv {

/// A certificate authority made for one test, and a certificate that it signed for 127.0.0.1, as PEM text.
struct TestCertificate {
    std::string authorityPem;
    std::string certificatePem;
    std::string keyPem;

    static TestCertificate ForLoopback();
    /// Writes the authority to a file, for a client to trust.
    void WriteAuthority(const std::filesystem::path& file) const;
};

}  // namespace zarv
