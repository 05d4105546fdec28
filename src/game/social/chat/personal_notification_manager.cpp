#include "game/social/chat/personal_notification_manager.h"

#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "game/social/chat/quillmor_chat.h"
#include "game/social/core/social.h"
#include "game/social/teams/team_service.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

constexpr std::string_view kTag = "PersonalNotificationManager";

void Info(const std::string& message) {
    PublisherServices::Diagnostics().Info(kTag, message);
}

void Error(const std::string& message) {
    PublisherServices::Diagnostics().Error(kTag, message);
}

Static<std::unique_ptr<PersonalNotificationManager>> instance;

}  // namespace

PersonalNotificationManager* PersonalNotificationManager::Current() {
    return instance->get();
}

Task<> PersonalNotificationManager::InitializeAsync() {
    const std::shared_ptr<Player> player = Social::Instance().GetPlayer();
    const std::string socialId = player ? player->socialId : std::string();
    if (socialId.empty()) {
        Info("No social ID available");
        co_return;
    }
    if (*instance && (*instance)->_socialId != socialId) Dispose();
    if (*instance) co_return;
    *instance = std::make_unique<PersonalNotificationManager>(socialId);
    co_await (*instance)->ConnectToPersonalChannel();
}

void PersonalNotificationManager::Dispose() {
    if (!*instance) return;
    std::unique_ptr<PersonalNotificationManager> manager = std::move(*instance);
    manager->Unsubscribe();
    manager->_isInitialized = false;
    Info("Disposed");
}

PersonalNotificationManager::PersonalNotificationManager(std::string socialId)
    : _socialId(std::move(socialId)), _personalChannelId("player_" + _socialId), _client(QuillmorChat::Client()) {
    if (!_client) throw std::logic_error("The shared chat has no client");
    _client->MessageCreated.Add(this, &PersonalNotificationManager::HandlePersonalMessage);
    QuillmorChat::OnConnectionStatusChanged.Add(this, &PersonalNotificationManager::HandleConnectionStatusChanged);
    Info("Created for user: " + _socialId);
}

PersonalNotificationManager::~PersonalNotificationManager() {
    // A join under way ends first: it lets go of this manager's flags.
    EndLife();
    Unsubscribe();
}

void PersonalNotificationManager::Unsubscribe() {
    if (_client) _client->MessageCreated.RemoveAll(this);
    QuillmorChat::OnConnectionStatusChanged.RemoveAll(this);
    _client = nullptr;
}

Task<> PersonalNotificationManager::ConnectToPersonalChannel() {
    if (_isConnecting) co_return;
    _isConnecting = true;
    struct Mark {
        bool& running;
        ~Mark() { running = false; }
    } mark{_isConnecting};
    if (QuillmorChat::ConnectionState() != WebSocketState::Open) {
        Info("QuillmorChat not connected, will retry on connection");
        _isInitialized = false;
        co_return;
    }
    try {
        co_await QuillmorChat::Client()->SendMessageAsync(_personalChannelId, "connect", "{}", false);
        _isInitialized = true;
        Info("Connected to personal channel: " + _personalChannelId);
    } catch (const std::exception& error) {
        _isInitialized = false;
        Error(std::string("Failed to connect: ") + error.what());
    }
}

void PersonalNotificationManager::HandleConnectionStatusChanged(bool connected) {
    if (connected) {
        if (_isInitialized) return;
        Info("QuillmorChat reconnected, reconnecting personal channel");
        ConnectToPersonalChannel().Forget();
    } else {
        _isInitialized = false;
        Info("QuillmorChat disconnected");
    }
}

void PersonalNotificationManager::HandlePersonalMessage(const MessageCreatedEventArgs& created) {
    if (created.ChannelId != _personalChannelId) return;
    const std::string kind = ToLower(created.Message.PayloadType);
    if (kind == "kick") {
        Info("Received kick notification");
        TeamService::TriggerDispose();
        TeamService::TriggerPlayerKicked();
    } else if (kind == "join_accept") {
        Info("Received join_accept notification");
        TeamService::TriggerTeamJoined();
    }
}

}  // namespace zarv::inline QuillmorSocial
