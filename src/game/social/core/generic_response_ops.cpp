#include "game/social/core/generic_response_ops.h"

#include "engine/core/fields.h"
#include "game/social/core/social.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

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
    return PublisherServices::Config().GetInt(key, fallback);
}

}  // namespace zarv::inline QuillmorSocial
