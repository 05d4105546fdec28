#include "game/social/core/social.h"

#include "engine/core/static.h"
#include "game/social/chat/quillmor_chat.h"
#include "game/social/chat/team_chat_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

constexpr std::string_view kTag = "Social";

Static<std::unique_ptr<Social>> instance;

}  // namespace

Social& Social::Instance() {
    if (!*instance) *instance = std::make_unique<Social>();
    return **instance;
}

void Social::Init(SocialConfig socialConfig) {
    internal.Init(
        socialConfig, [this] { OnInitialized(); },
        [this](const std::string& error) {
            if (OnInitializeFailedCallback) OnInitializeFailedCallback(error);
        });
}

void Social::OnInitialized() {
    const RemoteConfig& config = PublisherServices::Config();
    if (config.GetBool("quillmor_team_chat_enabled", false)) {
        TeamChatManager::GetCurrentTeamChatAsync().Forget();
    } else if (config.GetBool("quillmor_chat_enabled", false)) {
        QuillmorChat::ConnectAsync().Forget();
    }
    if (OnInitializeCallback) OnInitializeCallback();
}

void Social::UpdatePlayer(const Player& newPlayer, SocialInternal::OnDone onSuccess,
                          GenericResponseOps::OnText onFailed, GenericResponseOps::OnText onError) {
    internal.UpdatePlayer(newPlayer, std::move(onSuccess), std::move(onFailed), std::move(onError));
}

std::shared_ptr<Player> Social::GetPlayer() {
    return internal.GetPlayer()->Clone();
}

void Social::GetPlayer(const std::string& socialId, SocialIdPlayerCache::OnPlayer response,
                       GenericResponseOps::OnText onFailed, GenericResponseOps::OnText onError, bool forceRefresh) {
    internal.GetPlayer(socialId, std::move(response), std::move(onFailed), std::move(onError), forceRefresh);
}

void SocialInternal::Init(SocialConfig config, OnDone onSuccess, OnText onError) {
    socialConfig = config;
    if (isInitialized) {
        constexpr std::string_view kMultiple = "Multiple init requested";
        PublisherServices::Diagnostics().Error(kTag, kMultiple);
        if (onError) onError(std::string(kMultiple));
        return;
    }
    InitPlayer(std::move(onSuccess), std::move(onError));
}

void SocialInternal::InitPlayer(OnDone onResponse, OnText onError) {
    ops.GetPlayer(
           [this, onResponse, onError](const NetworkResponse<Player>& response) {
               // An answer without a record leaves the stored player as it was, and counts as a failed start.
               HandleRecord<Player>(
                   response, "The player answer holds no player",
                   [this, &onResponse](std::shared_ptr<Player> player) {
                       SetPlayer(std::move(player));
                       if (onResponse) onResponse();
                       isInitialized = true;
                   },
                   [this, &onResponse, &onError](const std::string& error) { FailInit(error, onResponse, onError); });
           },
           [this, onResponse, onError](const std::string& error) { FailInit(error, onResponse, onError); },
           [this, onResponse, onError](const FailedRequest& request) {
               FailInit(SocialUtils::GetTournamentErrorResponse(request).Message, onResponse, onError);
           })
        .Forget();
}

void SocialInternal::FailInit(const std::string& error, const OnDone& onSuccess, const OnText& onError) {
    PublisherServices::Diagnostics().Error(kTag, error);
    isInitialized = false;
    if (const auto& stored = GetPlayer(); stored && !stored->socialId.empty()) {
        if (onSuccess) onSuccess();
        return;
    }
    PublisherServices::Diagnostics().Error(kTag, error);
    if (onError) onError(error);
}

void SocialInternal::UpdatePlayer(const Player& newPlayer, OnDone onSuccess, OnText onFailed, OnText onError) {
    ops.UpdatePlayer(
           newPlayer,
           [this, onSuccess, onError](const NetworkResponse<Player>& response) {
               HandleResponse<Player>(
                   &response,
                   [this, onSuccess, onError](std::shared_ptr<Player> updated) {
                       // A 201, or a 200 without a record, is done; the stored player stays as it was. So does it
                       // for a record that is not of the stored player.
                       if (updated) {
                           const std::string refusal = RefusePlayer(*updated, GetPlayer()->socialId);
                           if (!refusal.empty()) {
                               if (onError) onError(refusal);
                               return;
                           }
                           SetPlayer(std::move(updated));
                       }
                       if (onSuccess) onSuccess();
                   },
                   onError);
           },
           [onFailed](const FailedRequest& request) {
               HandleErrorResponse(request, [&](std::int64_t, const std::string& message) {
                   if (onFailed) onFailed(message);
               });
           },
           onError)
        .Forget();
}

void SocialInternal::GetPlayer(const std::string& socialId, SocialIdPlayerCache::OnPlayer response, OnText onFailed,
                               OnText onError, bool forceRefresh) {
    playerCache.GetPlayer(socialId, std::move(response), std::move(onFailed), std::move(onError), forceRefresh);
}

const std::shared_ptr<Player>& SocialInternal::GetPlayer() {
    if (!isPlayerLoaded) {
        isPlayerLoaded = true;
        player = Load<Player>(PlayerDataStoreKey);
        if (!player) player = std::make_shared<Player>();
    }
    return player;
}

void SocialInternal::SetPlayer(std::shared_ptr<Player> newPlayer) {
    player = std::move(newPlayer);
    Save(PlayerDataStoreKey, *player);
    isPlayerLoaded = true;
}

}  // namespace zarv::inline QuillmorSocial
