#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/social/core/social_base_data.h"
#include "game/social/core/social_data_store.h"

namespace zarv::inline QuillmorSocial {

/// A named distinction, with who unlocked it and when.
struct Honor {
    std::int32_t id = 0;
    std::string name;
    std::string description;
    std::string social_id;
    std::string player_name;
    std::int64_t unlocked_at = 0;

    void Describe(Fields& fields);
};

/// The wall travels as a bare list.
using HonorWallResponse = std::vector<Honor>;

struct HonorWallGrantRequest : SocialBaseData {
    std::int32_t id = 0;

    void Describe(Fields& fields);
};

/// Any object answers a grant.
struct HonorWallGrantResponse {
    void Describe(Fields&) {}
};

class HonorWallOps : public GenericResponseOps {
public:
    Task<> GetHonors(NetworkManager::OnResponse<HonorWallResponse> onResponse,
                     NetworkManager::OnFailedResponse onFailedResponse, NetworkManager::OnError onError);
    Task<> GrantHonor(std::int32_t honorId, NetworkManager::OnResponse<HonorWallGrantResponse> onResponse,
                      NetworkManager::OnFailedResponse onFailedResponse, NetworkManager::OnError onError);
};

class HonorWallInternal : public SocialDataStore {
public:
    using OnHonors = std::function<void(std::shared_ptr<HonorWallResponse>)>;

    static HonorWallInternal& GetInstance();

    void GetHonors(OnHonors onSuccess, OnText onFailed, OnText onError);
    void GrantHonor(std::int32_t honorId, std::function<void()> onSuccess, OnText onFailed, OnText onError);

private:
    HonorWallOps ops;
};

/// The wall of honors. Every failure reaches the one `onError`; a 201 to the wall gives no list.
class HonorWall {
public:
    static HonorWall& Instance();

    void GetHonors(HonorWallInternal::OnHonors onSuccess, GenericResponseOps::OnText onError);
    void GrantHonor(std::int32_t honorId, std::function<void()> onSuccess, GenericResponseOps::OnText onError);
};

}  // namespace zarv::inline QuillmorSocial
