#include "game/social/chat/jwt_helper.h"

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/net/signing.h"

namespace zarv::inline QuillmorSocial {

namespace {

/// A JSON text with its quotes, every character that needs it escaped.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string JwtHelper::GenerateJwtToken(const std::string& userId, const std::string& gameId,
                                        const std::string& gameSecret, const std::optional<std::string>& socialId) {
    // Whole seconds since 1970, in 64 bits: 32 would overflow in 2038, and "exp" a year before that.
    const std::int64_t now = (DateTime::UtcNow() - DateTime(1970, 1, 1)).Ticks() / TimeSpan::kTicksPerSecond;
    std::string claims = fmt::format(R"({{"sub":{},"iss":{},"iat":{},"exp":{})", Quoted(userId), Quoted(gameId), now,
                                     now + kLifetimeSeconds);
    if (socialId && !socialId->empty()) claims += fmt::format(R"(,"social_id":{})", Quoted(*socialId));
    claims += "}";
    const std::string signingInput =
        signing::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + signing::ToBase64Url(claims);
    return signingInput + "." + signing::ToBase64Url(signing::HmacSha256(gameSecret, signingInput));
}

}  // namespace zarv::inline QuillmorSocial
