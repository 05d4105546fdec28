#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/social/core/generic_response_ops.h"
#include "game/social/core/player.h"

namespace zarv::inline QuillmorSocial {

/// Other players' records, fetched by social id once for the running game. It neither expires nor is saved.
class SocialIdPlayerCache : public GenericResponseOps {
public:
    using OnPlayer = std::function<void(std::shared_ptr<Player>)>;

    /// Answers from the cache within the call unless `forceRefresh`; otherwise asks the server and caches the answer.
    void GetPlayer(const std::string& socialId, OnPlayer onResponse, OnText onFailed, OnText onError,
                   bool forceRefresh);
    /// The cached record when the id is known, which may be null; nothing when it is not.
    std::optional<std::shared_ptr<Player>> IsPlayerCached(const std::string& socialId) const;
    void CachePlayer(const std::string& socialId, std::shared_ptr<Player> player);
    Task<> GetPlayerWithSocialID(const std::string& socialId, NetworkManager::OnResponse<Player> onResponse,
                                 NetworkManager::OnFailedResponse onFailedResponse, NetworkManager::OnError onError);

private:
    std::map<std::string, std::shared_ptr<Player>> players;
};

}  // namespace zarv::inline QuillmorSocial
