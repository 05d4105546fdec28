#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/social/core/social_config.h"
#include "game/social/core/social_data_store.h"
#include "game/social/core/social_id_player_cache.h"
#include "game/social/core/social_ops.h"

namespace zarv::inline QuillmorSocial {

/// The client's state: its configuration, its endpoints and the own player, stored across runs.
class SocialInternal : public SocialDataStore {
public:
    static constexpr std::string_view PlayerDataStoreKey = "PlayerDataStoreKey";

    using OnDone = std::function<void()>;

    void Init(SocialConfig socialConfig, OnDone onSuccess, OnText onError);
    void InitPlayer(OnDone onResponse, OnText onError);
    void UpdatePlayer(const Player& newPlayer, OnDone onSuccess, OnText onFailed, OnText onError);
    void GetPlayer(const std::string& socialId, SocialIdPlayerCache::OnPlayer response, OnText onFailed, OnText onError,
                   bool forceRefresh);

    /// The stored own player, read from the store on first use; an empty one on a fresh install.
    const std::shared_ptr<Player>& GetPlayer();
    /// Replaces and saves the stored own player.
    void SetPlayer(std::shared_ptr<Player> player);
    /// The stored own player itself, not a copy.
    std::shared_ptr<Player> GetPlayerAsync() { return GetPlayer(); }

    const SocialConfig& GetSocialConfig() const { return socialConfig; }
    bool IsInitialized() const { return isInitialized; }
    SocialIdPlayerCache& PlayerCache() { return playerCache; }

private:
    /// A failed start still counts as one when a player with a social id was stored in an earlier run.
    void FailInit(const std::string& error, const OnDone& onSuccess, const OnText& onError);

    SocialConfig socialConfig{QuillmorEnvironment::Production};
    SocialOps ops;
    SocialIdPlayerCache playerCache;
    bool isInitialized = false;
    std::shared_ptr<Player> player;
    bool isPlayerLoaded = false;
};

/// The one entry of the social client. Nothing in the game calls `Init`: a host that wants the social features
/// does, once, and hears of the outcome through the two callbacks.
class Social {
public:
    static Social& Instance();

    std::function<void()> OnInitializeCallback;
    std::function<void(const std::string&)> OnInitializeFailedCallback;

    void Init(SocialConfig socialConfig);
    const SocialConfig& GetSocialConfig() const { return internal.GetSocialConfig(); }
    void UpdatePlayer(const Player& newPlayer, SocialInternal::OnDone onSuccess, GenericResponseOps::OnText onFailed,
                      GenericResponseOps::OnText onError);
    /// A copy of the stored own player.
    std::shared_ptr<Player> GetPlayer();
    void GetPlayer(const std::string& socialId, SocialIdPlayerCache::OnPlayer response,
                   GenericResponseOps::OnText onFailed, GenericResponseOps::OnText onError, bool forceRefresh);

    SocialInternal& Internal() { return internal; }

private:
    void OnInitialized();

    SocialInternal internal;
};

}  // namespace zarv::inline QuillmorSocial
