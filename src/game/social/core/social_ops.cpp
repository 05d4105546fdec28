/*
 * Posts the own player's fetch and save requests to the current endpoints, passing the caller's
 * callbacks on to NetworkManager.
 */
#include "game/social/core/social_ops.h"

namespace zarv::inline QuillmorSocial {

Task<> SocialOps::GetPlayer(NetworkManager::OnResponse<Player> onResponse, NetworkManager::OnError onError,
                            NetworkManager::OnFailedResponse onFailedResponse) {
    // The error callback goes before the timeout and the failed-response callback last, whatever
    // order the method itself takes them in.
    return NetworkManager::Post<Player>(Endpoints().PlayerEp, PrepareBodyJson(PlayerRequest{}), std::move(onResponse),
                                        std::move(onError), Timeout("social_player_timeout", kPlayerTimeoutSeconds),
                                        false, std::move(onFailedResponse));
}

Task<> SocialOps::UpdatePlayer(const Player& player, NetworkManager::OnResponse<Player> onResponseSuccess,
                               NetworkManager::OnFailedResponse onFailedResponse, NetworkManager::OnError onError) {
    // This is no coroutine, so the body is built from `player` before the call returns.
    return NetworkManager::Post<Player>(Endpoints().PlayerUp, PrepareBodyJson(PlayerUpdateRequest(player)),
                                        std::move(onResponseSuccess), std::move(onError), 0, false,
                                        std::move(onFailedResponse));
}

}  // namespace zarv::inline QuillmorSocial
