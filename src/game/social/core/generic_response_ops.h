#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/json.h"
#include "game/social/core/social_config.h"
#include "game/social/core/social_const.h"
#include "platform/publisher/network_manager.h"

namespace zarv::inline QuillmorSocial {

/// The body of every failed social request.
struct TournamentErrorResponse {
    TournamentErrorResponse() = default;
    TournamentErrorResponse(std::int64_t errorCode, std::string message)
        : ErrorCode(errorCode), Message(std::move(message)) {}

    std::int64_t ErrorCode = 0;
    std::string Message;

    void Describe(Fields& fields);
};

struct SocialUtils {
    /// The error record of a failed request, never none: (0, "Error code is null") for an empty body, and
    /// (-1, "Error parsing response, error: ...") for one that is not an error record.
    static TournamentErrorResponse GetTournamentErrorResponse(const FailedRequest& request);

    static constexpr std::size_t kLongestSocialId = 128;
    /// A social id as the services hand them out: 1 to `kLongestSocialId` bytes, none of them a control character.
    static bool IsWellFormedSocialId(std::string_view socialId);
};

/// What every endpoint class of the social client shares: the environment, the addresses and the answers.
class GenericResponseOps {
public:
    template <class T>
    using OnData = std::function<void(std::shared_ptr<T>)>;
    using OnText = std::function<void(const std::string&)>;

    static QuillmorEnvironment GetQuillmorEnvironment();
    static bool IsProductionEnvironment();
    /// The addresses of the environment now configured.
    static const SocialEndpoints& Endpoints();

    template <class T>
    static std::string PrepareBodyJson(const T& data) {
        return ToJson(data);
    }

    /// 201 is done without a record, 200 gives the record, and any other status the error text.
    template <class T>
    static void HandleResponse(const NetworkResponse<T>* response, const OnData<T>& onResponse, const OnText& onError) {
        if (!response) {
            if (onError) onError("Response is null");
        } else if (response->statusCode == 201) {
            if (onResponse) onResponse(nullptr);
        } else if (response->statusCode == 200) {
            if (onResponse) onResponse(response->data);
        } else if (onError) {
            onError(response->error.value_or(""));
        }
    }

    /// For an answer that must hold its record: a 201, or a 200 without one, gives `missing` as the error text. A
    /// player's record must carry a well-formed social id, and the one asked for when `socialId` is given.
    template <class T>
    static void HandleRecord(const NetworkResponse<T>& response, std::string_view missing, const OnData<T>& onRecord,
                             const OnText& onError, std::string_view socialId = {}) {
        HandleResponse<T>(
            &response,
            [&](std::shared_ptr<T> record) {
                if (!record) {
                    if (onError) onError(std::string(missing));
                } else if (const std::string refusal = RefusePlayer(*record, socialId); !refusal.empty()) {
                    if (onError) onError(refusal);
                } else if (onRecord) {
                    onRecord(std::move(record));
                }
            },
            onError);
    }

    /// Why a record of a player is not to be kept, or nothing; a record of anything else is never refused.
    template <class T>
    static std::string RefusePlayer(const T& record, std::string_view socialId = {}) {
        if constexpr (requires { std::string_view(record.socialId); }) {
            if (!SocialUtils::IsWellFormedSocialId(record.socialId)) return "The answer holds no well-formed social id";
            if (!socialId.empty() && record.socialId != socialId)
                return "The answer is for another player than the one asked for";
        }
        return {};
    }

    static void HandleErrorResponse(const FailedRequest& request,
                                    const std::function<void(std::int64_t, const std::string&)>& error);

    /// Remote time limits outside these, in seconds, give way to the area's default.
    static constexpr int kShortestTimeoutSeconds = 1;
    static constexpr int kLongestTimeoutSeconds = 300;
    /// The time limit of an area, in whole seconds, from the remote configuration.
    static int Timeout(std::string_view key, int fallback);

protected:
    ~GenericResponseOps() = default;
};

}  // namespace zarv::inline QuillmorSocial
