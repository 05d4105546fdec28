#include "platform/publisher/network_manager.h"

#include "engine/core/strings.h"
#include "engine/net/signing.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

HttpRequest NetworkManager::SignedRequest(std::string url, std::string body, int timeout, bool isPut) {
    const SocialSettings& settings = PublisherServices::Social();
    HttpRequest request;
    request.method = isPut ? "PUT" : body.empty() ? "GET" : "POST";
    request.url = std::move(url);
    // The body goes plain, whatever the second header says: the services expect the header as it stands.
    request.headers = {{"Content-Type", "application/json"},
                       {"Content-Encoding", "gzip"},
                       {"Authorization", Sign(body, settings.gameSecret)},
                       {"GameID", settings.gameId}};
    request.body = std::move(body);
    request.timeoutSeconds = timeout;
    return request;
}

std::string NetworkManager::Sign(std::string_view body, std::string_view secret) {
    return signing::ToHex(signing::HmacSha256(secret, body));
}

bool NetworkManager::IsEmptyAnswer(std::string_view body) {
    const std::string_view trimmed = Trim(body);
    return trimmed.empty() || trimmed == "null";
}

}  // namespace zarv
