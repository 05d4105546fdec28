#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/json.h"
#include "engine/net/http_client.h"

namespace zarv {

/// A request that the server answered with an error status.
struct FailedRequest {
    std::int64_t status = 0;
    std::string body;
};

/// A completed request, with its answer read as `T`; `data` is null when the body was empty or null.
template <class T>
struct NetworkResponse {
    std::int64_t statusCode = 0;
    std::optional<std::string> error;
    bool isNetworkError = false;
    bool isHttpError = false;
    std::shared_ptr<T> data;
};

/// The publisher's carrier of the game's social requests. Each body is signed with the game's secret; the
/// outcome reaches exactly one of the callbacks, on the main loop. An answer that holds an error code goes where an
/// error status goes (to `onError` when there is no `onFailedResponse`), and one for another request to `onError`.
class NetworkManager {
public:
    template <class T>
    using OnResponse = std::function<void(const NetworkResponse<T>&)>;
    using OnError = std::function<void(const std::string&)>;
    using OnFailedResponse = std::function<void(const FailedRequest&)>;

    /// `timeout` is in whole seconds, 0 for none. Every callback may be empty; an error status with no
    /// `onFailedResponse` tells nobody.
    template <class T>
    static Task<> Post(std::string url, std::string bodyJsonString, OnResponse<T> onResponse, OnError onError,
                       int timeout, bool isPut, OnFailedResponse onFailedResponse) {
        const HttpResponse answer = co_await HttpClient::Send(SignedRequest(url, bodyJsonString, timeout, isPut));
        if (answer.IsTransportError()) {
            if (onError) onError(answer.transportError);
        } else if (answer.IsHttpError()) {
            if (onFailedResponse) onFailedResponse(FailedRequest{answer.status, answer.body});
        } else if (const Refusal refusal = Refuse(bodyJsonString, answer.body); refusal.heldError) {
            if (onFailedResponse)
                onFailedResponse(FailedRequest{answer.status, answer.body});
            else if (onError)
                onError(refusal.why);
        } else if (!refusal.why.empty()) {
            if (onError) onError(refusal.why);
        } else {
            try {
                NetworkResponse<T> response{.statusCode = answer.status};
                if (!IsEmptyAnswer(answer.body)) response.data = std::make_shared<T>(FromJson<T>(answer.body));
                if (onResponse) onResponse(response);
            } catch (const std::exception& error) {
                if (onError) onError(error.what());
            }
        }
    }

    /// Why an answer of a success status is no answer to the request: empty when it is one.
    struct Refusal {
        std::string why;
        /// The answer holds an error code, and reads as a failed request.
        bool heldError = false;
    };
    /// An answer that names a request id other than the request's, or that holds an error code other than 0, is
    /// refused; one that is not a JSON object is left to the reading of its record.
    static Refusal Refuse(std::string_view requestBody, std::string_view answerBody);

    /// The request as it goes on the wire: the JSON body, its headers and its signature.
    static HttpRequest SignedRequest(std::string url, std::string body, int timeout, bool isPut);
    /// HMAC-SHA256 of the body keyed with the secret, as 64 lower-case hexadecimal digits.
    static std::string Sign(std::string_view body, std::string_view secret);
    /// An empty body, or one that is only JSON's null.
    static bool IsEmptyAnswer(std::string_view body);
};

}  // namespace zarv
