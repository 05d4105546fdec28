#include "game/social/core/generic_response_ops.h"

#include <set>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "game/social/core/social.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

/// The time-limit keys already warned of.
Static<std::set<std::string, std::less<>>> refusedTimeouts;

}  // namespace

void TournamentErrorResponse::Describe(Fields& fields) {
    fields("error_code", ErrorCode)("msg", Message);
}

TournamentErrorResponse SocialUtils::GetTournamentErrorResponse(const FailedRequest& request) {
    if (NetworkManager::IsEmptyAnswer(request.body)) return {0, "Error code is null"};
    try {
        return FromJson<TournamentErrorResponse>(request.body);
    } catch (const std::exception& error) {
        return {-1, fmt::format("Error parsing response, error: {}", error.what())};
    }
}

bool SocialUtils::IsWellFormedSocialId(std::string_view socialId) {
    if (socialId.empty() || socialId.size() > kLongestSocialId) return false;
    return std::ranges::none_of(socialId, [](char each) {
        const auto byte = static_cast<unsigned char>(each);
        return byte < 0x20 || byte == 0x7F;
    });
}

QuillmorEnvironment GenericResponseOps::GetQuillmorEnvironment() {
    return Social::Instance().GetSocialConfig().quillmorEnvironment;
}

bool GenericResponseOps::IsProductionEnvironment() {
    return GetQuillmorEnvironment() == QuillmorEnvironment::Production;
}

const SocialEndpoints& GenericResponseOps::Endpoints() {
    return IsProductionEnvironment() ? SocialConst::Get() : SocialConstDev::Get();
}

void GenericResponseOps::HandleErrorResponse(const FailedRequest& request,
                                             const std::function<void(std::int64_t, const std::string&)>& error) {
    const TournamentErrorResponse record = SocialUtils::GetTournamentErrorResponse(request);
    if (error) error(record.ErrorCode, record.Message);
}

int GenericResponseOps::Timeout(std::string_view key, int fallback) {
    const int seconds = PublisherServices::Config().GetInt(key, fallback);
    if (seconds >= kShortestTimeoutSeconds && seconds <= kLongestTimeoutSeconds) return seconds;
    // 0 or less would lift the limit altogether; a request is read again on each call, so the key is named once.
    if (refusedTimeouts->insert(std::string(key)).second)
        Log::Warning("The remote value of {} is {}, outside {} to {} seconds, so its default of {} is used", key,
                     seconds, kShortestTimeoutSeconds, kLongestTimeoutSeconds, fallback);
    return fallback;
}

}  // namespace zarv::inline QuillmorSocial
