#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/async/completion_source.h"
#include "game/social/core/generic_response_ops.h"

namespace zarv::inline QuillmorSocial {

/// The awaited form of a social request: the task gives the answer record (null for an empty body), or fails with
/// `Exception` carrying the answer's error text, the transport's text, or "Error {code}: {message}" of the error
/// body. The first outcome holds.
template <class T, class Exception>
Task<std::shared_ptr<T>> AwaitedRequest(std::string url, std::string body, int timeout) {
    CompletionSource<std::shared_ptr<T>> source;
    const auto fail = [source](const std::string& message) {
        source.SetError(std::make_exception_ptr(Exception(message)));
    };
    NetworkManager::Post<T>(
        std::move(url), std::move(body),
        [source, fail](const NetworkResponse<T>& response) {
            if (response.statusCode == 200 || response.statusCode == 201)
                source.SetResult(response.data);
            else
                fail(response.error.value_or(""));
        },
        fail, timeout, false,
        [fail](const FailedRequest& request) {
            const TournamentErrorResponse error = SocialUtils::GetTournamentErrorResponse(request);
            fail(fmt::format("Error {}: {}", error.ErrorCode, error.Message));
        })
        .Forget();
    return source.GetTask();
}

}  // namespace zarv::inline QuillmorSocial
