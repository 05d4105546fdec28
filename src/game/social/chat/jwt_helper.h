#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zarv::inline QuillmorSocial {

/// The signed web token with which the client proves itself to the chat and the report pages: HS256, compact form.
struct JwtHelper {
    /// Valid for 360 days from now. The social id joins the claims only when it is given and not empty. Claim texts
    /// are JSON-escaped, so an id cannot add claims of its own.
    static std::string GenerateJwtToken(const std::string& userId, const std::string& gameId,
                                        const std::string& gameSecret,
                                        const std::optional<std::string>& socialId = std::nullopt);

    static constexpr std::int64_t kLifetimeSeconds = 31'104'000;
};

}  // namespace zarv::inline QuillmorSocial
