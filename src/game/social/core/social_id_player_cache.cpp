/*
 * Looks players up by social id, first in a map held in memory and then on the server. GetPlayer
 * is the way in: a hit is answered at once, while a miss or a forced refresh posts a request whose
 * accepted answer is cached before the caller hears of it. The caller may leave any of the three
 * callbacks empty.
 */
#include "game/social/core/social_id_player_cache.h"

#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

void SocialIdPlayerCache::GetPlayer(const std::string& socialId, OnPlayer onResponse, OnText onFailed, OnText onError,
                                    bool forceRefresh) {
    if (!forceRefresh) {
        // The outer optional tells whether the id is known. A known id with a null record is also
        // a hit and is passed on as null.
        if (const auto cached = IsPlayerCached(socialId)) {
            if (onResponse) onResponse(*cached);
            return;
        }
    }
    // The success callback holds `this`, so the cache must outlive the request.
    GetPlayerWithSocialID(
        socialId,
        [this, socialId, onResponse, onError](const NetworkResponse<Player>& response) {
            if (response.data) {
                // A refused record goes to onError and is not cached, so an earlier entry for the
                // id stays.
                if (const std::string refusal = RefusePlayer(*response.data, socialId); !refusal.empty()) {
                    PublisherServices::Diagnostics().Error("Social", refusal);
                    if (onError) onError(refusal);
                    return;
                }
            }
            // An answer without data is cached as null, and later calls get that null without a
            // request until one forces a refresh.
            CachePlayer(socialId, response.data);
            if (onResponse) onResponse(response.data);
        },
        [onFailed](const FailedRequest& request) {
            HandleErrorResponse(request, [&](std::int64_t, const std::string& message) {
                if (onFailed) onFailed(message);
            });
        },
        [onError](const std::string& error) {
            PublisherServices::Diagnostics().Error("Social", error);
            if (onError) onError(error);
        })
        .Forget();
}

std::optional<std::shared_ptr<Player>> SocialIdPlayerCache::IsPlayerCached(const std::string& socialId) const {
    if (const auto found = players.find(socialId); found != players.end()) return found->second;
    return std::nullopt;
}

void SocialIdPlayerCache::CachePlayer(const std::string& socialId, std::shared_ptr<Player> player) {
    players[socialId] = std::move(player);
}

Task<> SocialIdPlayerCache::GetPlayerWithSocialID(const std::string& socialId,
                                                  NetworkManager::OnResponse<Player> onResponse,
                                                  NetworkManager::OnFailedResponse onFailedResponse,
                                                  NetworkManager::OnError onError) {
    return NetworkManager::Post<Player>(WithSocialId(Endpoints().GetPlayerWithSocialIDEp, socialId),
                                        PrepareBodyJson(PlayerRequest{}), std::move(onResponse), std::move(onError), 0,
                                        false, std::move(onFailedResponse));
}

}  // namespace zarv::inline QuillmorSocial
