/*
 * Prepares the signed request that `Post` sends and judges the answer that comes back with a
 * success status. `Refuse` looks for an error code or a foreign request id before `Post` reads the
 * record, and `IsEmptyAnswer` then tells whether there is a record to read.
 */
#include "platform/publisher/network_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/net/signing.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

HttpRequest NetworkManager::SignedRequest(std::string url, std::string body, int timeout, bool isPut) {
    const SocialSettings& settings = PublisherServices::Social();
    HttpRequest request;
    // A PUT stays a PUT even with an empty body; otherwise the body alone decides between GET and
    // POST.
    request.method = isPut ? "PUT" : body.empty() ? "GET" : "POST";
    request.url = std::move(url);
    // The body goes plain, whatever the second header says: the services expect the header as it stands.
    request.headers = {{"Content-Type", "application/json"},
                       {"Content-Encoding", "gzip"},
                       {"Authorization", Sign(body, settings.gameSecret)},
                       {"GameID", settings.gameId}};
    // Moved only now, since the signature above is computed from these exact bytes.
    request.body = std::move(body);
    request.timeoutSeconds = timeout;
    return request;
}

std::string NetworkManager::Sign(std::string_view body, std::string_view secret) {
    return signing::ToHex(signing::HmacSha256(secret, body));
}

// The error code is checked first, so an answer with both an error code and a foreign id counts as
// a failed request.
NetworkManager::Refusal NetworkManager::Refuse(std::string_view requestBody, std::string_view answerBody) {
    Json answer;
    try {
        answer = ParseJson(answerBody);
    } catch (const JsonError&) {
        return {};
    }
    if (!answer.is_object()) return {};
    if (const auto code = answer.find("error_code"); code != answer.end() && !code->is_null()) {
        // The number 0 and the string "0" both mean no error; any other value that isn't null,
        // even `false`, is an error.
        const bool zero = (code->is_number() && code->get<double>() == 0) || (code->is_string() && *code == "0");
        if (!zero) return {fmt::format("The answer holds the error code {}", code->dump()), true};
    }
    if (const auto answered = answer.find("request_id"); answered != answer.end() && !answered->is_null()) {
        Json request;
        try {
            request = ParseJson(requestBody);
        } catch (const JsonError&) {
            return {};
        }
        const auto asked = request.is_object() ? request.find("request_id") : request.end();
        // The ids are compared as JSON values, so 7 and "7" differ.
        if (asked != request.end() && *asked != *answered)
            return {fmt::format("The answer is for the request {}, not {}", answered->dump(), asked->dump())};
    }
    return {};
}

bool NetworkManager::IsEmptyAnswer(std::string_view body) {
    const std::string_view trimmed = Trim(body);
    return trimmed.empty() || trimmed == "null";
}

}  // namespace zarv
