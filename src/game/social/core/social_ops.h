/*
 * Declares the requests that fetch and save the own player, with the outcome reported through
 * callbacks.
 */
#pragma once

#include "game/social/core/generic_response_ops.h"
#include "game/social/core/player.h"

namespace zarv::inline QuillmorSocial {

/// The own player's two requests. Each returns the running request.
class SocialOps : public GenericResponseOps {
public:
    // Passed to Timeout along with the "social_player_timeout" key when fetching; saving passes 0
    // instead.
    static constexpr int kPlayerTimeoutSeconds = 5;

    Task<> GetPlayer(NetworkManager::OnResponse<Player> onResponse, NetworkManager::OnError onError,
                     NetworkManager::OnFailedResponse onFailedResponse);
    // Takes the failed-response callback before the error callback, the reverse of GetPlayer.
    Task<> UpdatePlayer(const Player& player, NetworkManager::OnResponse<Player> onResponseSuccess,
                        NetworkManager::OnFailedResponse onFailedResponse, NetworkManager::OnError onError);
};

}  // namespace zarv::inline QuillmorSocial
