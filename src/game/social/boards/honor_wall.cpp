/*
 * Fetches the honor wall and grants honors by posted requests whose outcomes come back through
 * callbacks. A call runs from HonorWall to HonorWallInternal, which starts the request through its
 * HonorWallOps, lets the task run on its own and sorts the outcome into success, a failed response
 * or another error. HonorWall folds the last two into one callback. Both objects are created at
 * first use and kept in file-level statics.
 */
#include "game/social/boards/honor_wall.h"

#include "engine/core/fields.h"
#include "engine/core/static.h"

namespace zarv::inline QuillmorSocial {

namespace {

Static<std::unique_ptr<HonorWallInternal>> internal;
Static<std::unique_ptr<HonorWall>> wall;

// Reduces a failed response to its message: HandleErrorResponse supplies a number and a text, and
// the number is dropped. With an empty onFailed the message goes nowhere.
NetworkManager::OnFailedResponse PassMessage(GenericResponseOps::OnText onFailed) {
    return [onFailed = std::move(onFailed)](const FailedRequest& request) {
        GenericResponseOps::HandleErrorResponse(request, [&](std::int64_t, const std::string& message) {
            if (onFailed) onFailed(message);
        });
    };
}

}  // namespace

void Honor::Describe(Fields& fields) {
    fields("id", id)("name", name)("description", description)("social_id", social_id)("player_name", player_name)(
        "unlocked_at", unlocked_at);
}

void HonorWallGrantRequest::Describe(Fields& fields) {
    // The base call puts the shared request fields into the body beside "id"; without it only "id"
    // would be described.
    SocialBaseData::Describe(fields);
    fields("id", id);
}

Task<> HonorWallOps::GetHonors(NetworkManager::OnResponse<HonorWallResponse> onResponse,
                               NetworkManager::OnFailedResponse onFailedResponse, NetworkManager::OnError onError) {
    return NetworkManager::Post<HonorWallResponse>(Endpoints().HonorWallEp, PrepareBodyJson(SocialBaseData{}),
                                                   std::move(onResponse), std::move(onError), 0, false,
                                                   std::move(onFailedResponse));
}

Task<> HonorWallOps::GrantHonor(std::int32_t honorId, NetworkManager::OnResponse<HonorWallGrantResponse> onResponse,
                                NetworkManager::OnFailedResponse onFailedResponse, NetworkManager::OnError onError) {
    HonorWallGrantRequest request;
    request.id = honorId;
    return NetworkManager::Post<HonorWallGrantResponse>(Endpoints().HonorWallGrantEp, PrepareBodyJson(request),
                                                        std::move(onResponse), std::move(onError), 0, false,
                                                        std::move(onFailedResponse));
}

HonorWallInternal& HonorWallInternal::GetInstance() {
    if (!*internal) *internal = std::make_unique<HonorWallInternal>();
    return **internal;
}

// onError covers two paths, so it is copied into the response callback and also passed on
// directly: HandleResponse uses it for an answer that did arrive, the request for an error of its
// own.
void HonorWallInternal::GetHonors(OnHonors onSuccess, OnText onFailed, OnText onError) {
    ops.GetHonors(
           [onSuccess, onError](const NetworkResponse<HonorWallResponse>& response) {
               HandleResponse<HonorWallResponse>(&response, onSuccess, onError);
           },
           PassMessage(std::move(onFailed)), onError)
        .Forget();
}

void HonorWallInternal::GrantHonor(std::int32_t honorId, std::function<void()> onSuccess, OnText onFailed,
                                   OnText onError) {
    ops.GrantHonor(
           honorId,
           [onSuccess, onError](const NetworkResponse<HonorWallGrantResponse>& response) {
               // The grant's answer has no fields to read, so its value is dropped and success
               // becomes a bare call. The test for an empty onSuccess has to stand inside this
               // wrapper, because the wrapper itself is never empty.
               HandleResponse<HonorWallGrantResponse>(
                   &response,
                   [onSuccess](std::shared_ptr<HonorWallGrantResponse>) {
                       if (onSuccess) onSuccess();
                   },
                   onError);
           },
           PassMessage(std::move(onFailed)), onError)
        .Forget();
}

HonorWall& HonorWall::Instance() {
    if (!*wall) *wall = std::make_unique<HonorWall>();
    return **wall;
}

void HonorWall::GetHonors(HonorWallInternal::OnHonors onSuccess, GenericResponseOps::OnText onError) {
    HonorWallInternal::GetInstance().GetHonors(std::move(onSuccess), onError, onError);
}

void HonorWall::GrantHonor(std::int32_t honorId, std::function<void()> onSuccess, GenericResponseOps::OnText onError) {
    HonorWallInternal::GetInstance().GrantHonor(honorId, std::move(onSuccess), onError, onError);
}

}  // namespace zarv::inline QuillmorSocial
