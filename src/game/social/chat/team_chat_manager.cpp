/*
 * Keeps the one current team chat in a static, joins its channel over the shared connection and
 * sends the player's actions into it. `GetCurrentTeamChatAsync` connects first, then asks for the
 * team id, then reuses or replaces the held chat; the order matters because the constructor needs
 * the client that a connect makes. `_isInitialized` ties the rest together:
 * `InitializeChannelAsync` sets it, the status handlers clear it when the connection is lost, and
 * a later connect joins again. Actions check it, go through `SendAction` and report trouble
 * through `OnChatError`.
 */
#include "game/social/chat/team_chat_manager.h"

#include "engine/async/wait.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "game/social/chat/personal_notification_manager.h"
#include "game/social/chat/quillmor_chat.h"
#include "game/social/core/generic_response_ops.h"
#include "game/social/core/social.h"
#include "game/social/teams/team_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

constexpr std::string_view kTag = "TeamChatManager";

void Info(std::string_view filter, const std::string& message) {
    PublisherServices::Diagnostics().Info(filter, message);
}

void Error(std::string_view filter, const std::string& message) {
    PublisherServices::Diagnostics().Error(filter, message, false);
}

Static<std::shared_ptr<TeamChatManager>> instance;
// True while a call of `GetCurrentTeamChatAsync` looks up or builds the chat; a caller that
// arrives meanwhile waits for it to clear.
Static<bool> initializing;

bool ConnectionOpen() {
    return QuillmorChat::ConnectionState() == WebSocketState::Open;
}

}  // namespace

/// How an outgoing action speaks, and what it says when it goes wrong.
struct TeamChatManager::Action {
    std::string type;
    // Shown on the screens when the send ends without an exception but brings back no
    // acknowledgment.
    std::string missingAck;
    // Goes directly before the exception's text, so it ends in a space: "Failed to send message.
    // Reason: " and "closed" give "Failed to send message. Reason: closed".
    std::string failurePrefix;
    // Used for the log alone; a cancelled action raises no `OnChatError`.
    std::string cancelPrefix;
};

// Creates nothing: it is null before the first chat is stored and again after that chat is
// disposed.
std::shared_ptr<TeamChatManager> TeamChatManager::Current() {
    return *instance;
}

Task<std::shared_ptr<TeamChatManager>> TeamChatManager::GetCurrentTeamChatAsync() {
    // After the wait the caller goes through the whole lookup itself, and normally ends at the
    // reuse check below with the chat that the other call made.
    if (*initializing) co_await Until([] { return !*initializing; });
    *initializing = true;
    // Clears the flag on each way out, early returns and exceptions included. Were it left set,
    // every later caller would wait for good.
    struct Mark {
        ~Mark() { *initializing = false; }
    } mark;
    try {
        // The result is not looked at. With a client but no open connection the chat is still made
        // and stored, and `HandleQuillmorStatusChanged` joins its channel once the connection
        // opens.
        if (!QuillmorChat::IsInitialized()) co_await QuillmorChat::ConnectAsync();
        co_await PersonalNotificationManager::InitializeAsync();
        const std::string teamId = co_await TeamManager::GetMyTeamId();
        const std::shared_ptr<TeamChatManager> current = *instance;
        // A chat is reused only for the same team and while it is joined. One for the same team
        // that lost its channel is disposed and built anew, so callers should not hold on to an
        // old pointer.
        if (current && current->_teamId == teamId && current->_isInitialized) co_return current;
        if (teamId.empty()) {
            Info(kTag, "Player is not in a team");
            co_return nullptr;
        }
        // A chat left behind would go on joining its channel and handling every message beside the new one.
        if (current) current->Dispose();
        *instance = co_await GetTeamChatAsync(teamId);
        co_return *instance;
    } catch (const std::exception& error) {
        Error(kTag, std::string("Error in GetCurrentTeamChatAsync: ") + error.what());
    }
    co_return nullptr;
}

Task<std::shared_ptr<TeamChatManager>> TeamChatManager::GetTeamChatAsync(std::string teamId) {
    std::shared_ptr<TeamChatManager> chat;
    try {
        // The constructor is private, so `std::make_shared` cannot reach it. Shared ownership is
        // needed all the same, since `Dispose` calls `shared_from_this`.
        chat.reset(new TeamChatManager(teamId));
    } catch (const std::exception& error) {
        Error(kTag, std::string("Error creating team chat manager: ") + error.what());
        throw;
    }
    // A failed join does not throw: the chat is returned unjoined, with `IsInitialized` false, and
    // can still join when the connection comes back.
    co_await chat->InitializeChannelAsync();
    co_return chat;
}

// Team "42" gets the channel "team_42", which is also its log filter. The initialisers read the
// members and not the parameter, which has been moved from, so the header must go on declaring
// `_teamId` before `_channelId` and `_channelId` before `_chatContextKey`.
TeamChatManager::TeamChatManager(std::string teamId)
    : _teamId(std::move(teamId)), _channelId("team_" + _teamId), _chatContextKey(_channelId) {
    const std::shared_ptr<Player> player = Social::Instance().GetPlayer();
    _socialId = player ? player->socialId : std::string();
    Info(kTag, "Initializing team chat for team " + _teamId);
    SubscribeToEvents();
}

TeamChatManager::~TeamChatManager() {
    // The chat's waiting requests end first: they let go of this chat's flags and of the client's events.
    EndLife();
    UnsubscribeFromEvents();
}

// Leaves everything first, so that a repeated call never has one event handled twice.
void TeamChatManager::SubscribeToEvents() {
    UnsubscribeFromEvents();
    _client = QuillmorChat::Client();
    // Thrown before the first handler is added. The destructor does not run for a constructor that
    // throws, so a handler added earlier would stay behind with a dead pointer.
    if (!_client) throw std::logic_error("The shared chat has no client");
    _client->ConnectionStatusChanged.Add(this, &TeamChatManager::HandleConnectionStatusChanged);
    _client->ErrorOccurred.Add(this, &TeamChatManager::HandleChatClientError);
    _client->RequestDenied.Add(this, &TeamChatManager::HandleRequestDenied);
    _client->MessageCreated.Add(this, &TeamChatManager::HandleMessageCreated);
    _client->MessageUpdated.Add(this, &TeamChatManager::HandleMessageUpdated);
    _client->MessageDeleted.Add(this, &TeamChatManager::HandleMessageDeleted);
    QuillmorChat::OnConnectionStatusChanged.Add(this, &TeamChatManager::HandleQuillmorStatusChanged);
    TeamService::OnDispose.Add(this, &TeamChatManager::Dispose);
}

// May be called more than once, as happens when `Dispose` is followed by the destructor: the
// second time `_client` is null and only the two static events are gone through again.
void TeamChatManager::UnsubscribeFromEvents() {
    if (_client) {
        _client->ConnectionStatusChanged.RemoveAll(this);
        _client->ErrorOccurred.RemoveAll(this);
        _client->RequestDenied.RemoveAll(this);
        _client->MessageCreated.RemoveAll(this);
        _client->MessageUpdated.RemoveAll(this);
        _client->MessageDeleted.RemoveAll(this);
        _client->HistoryReceived.RemoveAll(this);
    }
    QuillmorChat::OnConnectionStatusChanged.RemoveAll(this);
    TeamService::OnDispose.RemoveAll(this);
    _client = nullptr;
}

void TeamChatManager::Dispose() {
    // The current chat may be held by nothing but the static: it lives to the end of its own disposal.
    const std::shared_ptr<TeamChatManager> keep = shared_from_this();
    // Clears the static only if it holds this very chat, so disposing of an older one leaves its
    // successor in place. While a chat is being replaced, `Current` is null until the new one has
    // tried to join.
    if (*instance == keep) *instance = nullptr;
    UnsubscribeFromEvents();
    _messages.clear();
    _helpedMessageIds.clear();
    _claimedMessageIds.clear();
    // From here on `SendAction` and `GetHistoryAsync` refuse with a connection error, even if the
    // shared connection is open.
    _isInitialized = false;
    _isDisposed = true;
}

// Joins the channel by sending "connect" on it. The outcome is told through `_isInitialized` and
// the events, not by an exception, so callers may drop the task.
Task<> TeamChatManager::InitializeChannelAsync() {
    const std::string& channel = _channelId;
    if (_isInitializingChannel) {
        Info(_chatContextKey, "Channel initialization for " + channel + " already in progress.");
        co_return;
    }
    // Nothing is sent when the channel is already joined, but availability is announced again, so
    // listeners must accept a repeated true.
    if (_isInitialized && ConnectionOpen()) {
        Info(_chatContextKey, "Channel " + channel + " already initialized and QuillmorChat is open.");
        OnChatAvailableStatusChanged.Invoke(true);
        co_return;
    }
    _isInitializingChannel = true;
    struct Mark {
        bool& running;
        ~Mark() { running = false; }
    } mark{_isInitializingChannel};
    if (!ConnectionOpen()) {
        _isInitialized = false;
        OnChatAvailableStatusChanged.Invoke(false);
        OnChatError.Invoke("Connection Error", "Chat service not connected for channel initialization.");
        Info(_chatContextKey, fmt::format("Cannot initialize channel {}, QuillmorChat is not open. State: {}", channel,
                                          EnumName(QuillmorChat::ConnectionState())));
        co_return;
    }
    std::string failure;
    try {
        Info(_chatContextKey, "Attempting to send 'connect' for channel: " + channel + ".");
        // The returned value is not looked at: `_isInitialized` means that the send ended without
        // an exception.
        co_await QuillmorChat::Client()->SendMessageAsync(channel, "connect", "{}", false);
        _isInitialized = true;
        OnChatAvailableStatusChanged.Invoke(true);
        Info(_chatContextKey, "Channel 'connect' sent successfully for " + channel + ". Marked as initialized.");
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    _isInitialized = false;
    OnChatAvailableStatusChanged.Invoke(false);
    OnChatError.Invoke("Initialization Error", "Failed to connect to chat channel " + channel + ". Reason: " + failure);
    Error(_chatContextKey, "Failed to send 'connect' for channel " + channel + ": " + failure);
}

// A loss clears `_isInitialized`, and that is what makes the next connect take the first branch
// and join again. If the flag is still set on a connect, availability is announced and nothing is
// sent.
void TeamChatManager::HandleQuillmorStatusChanged(bool connected) {
    const std::string prefix = "QuillmorChat " + std::string(connected ? "connected" : "disconnected") +
                               ". TeamChatManager (channel: " + _channelId + ")";
    if (connected && !_isInitialized) {
        Info(_chatContextKey, prefix + " is not initialized. Attempting to initialize channel.");
        // An event handler cannot wait for the join. The task may be forgotten because the join
        // reports its own failure through `OnChatError`.
        InitializeChannelAsync().Forget();
    } else if (connected) {
        OnChatAvailableStatusChanged.Invoke(true);
        Info(_chatContextKey, prefix + " was already initialized.");
    } else if (_isInitialized) {
        _isInitialized = false;
        OnChatAvailableStatusChanged.Invoke(false);
        Info(_chatContextKey, prefix + " marked as not initialized.");
    } else {
        OnChatAvailableStatusChanged.Invoke(false);
        Info(_chatContextKey, prefix + " was already not initialized.");
    }
}

void TeamChatManager::HandleConnectionStatusChanged(const ConnectionStatusEventArgs& status) {
    if (!status.IsConnected) _isInitialized = false;
    // Connected but not yet joined counts as unavailable; the true then comes from
    // `InitializeChannelAsync` once "connect" has been sent.
    OnChatAvailableStatusChanged.Invoke(status.IsConnected && _isInitialized);
}

void TeamChatManager::HandleChatClientError(const ErrorEventArgs& error) {
    OnChatError.Invoke(error.Title, error.Message);
}

void TeamChatManager::HandleRequestDenied(const RequestDeniedEventArgs& denied) {
    // The client is shared, so denials for other channels arrive here too.
    if (denied.ChannelId != _channelId) return;
    OnChatError.Invoke("Request Denied", denied.DenialInfo.Reason);
}

// The common path of all actions: check the channel, send, wait for the acknowledgment, then run
// `effect`. Every failure but cancellation ends in `OnChatError` and a normally finished task, so
// a caller cannot tell from the task alone that the message went through.
Task<> TeamChatManager::SendAction(Action action, std::string payload, CancellationToken cancellationToken,
                                   std::function<void()> effect) {
    // Both are checked because the flag is cleared only when a status event arrives, while the
    // connection's state is asked for at this moment.
    if (!_isInitialized || !ConnectionOpen()) {
        OnChatError.Invoke("Connection Error", "Not connected to chat");
        co_return;
    }
    std::string failure;
    try {
        const std::shared_ptr<AckPayloadWrapper> ack = co_await QuillmorChat::Client()->SendMessageAsync(
            _channelId, action.type, payload, true, cancellationToken);
        if (!ack) {
            OnChatError.Invoke("Send Error", action.missingAck);
        } else if (effect) {
            // Runs only after an acknowledgment, so a help or claim is never marked on a failed
            // send.
            effect();
        }
        co_return;
    } catch (const Cancelled&) {
        // Handled apart from other exceptions so that cancellation reaches the caller and is not
        // shown as a send error.
        Info(kTag, action.cancelPrefix + "The operation was canceled.");
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    OnChatError.Invoke("Send Error", action.failurePrefix + failure);
}

// Not a coroutine: the input is checked during the call itself, and the task handed back is that
// of `SendAction`. A refused text is reported as "Input Error" and sends nothing.
Task<> TeamChatManager::SendTextMessageAsync(std::string text, CancellationToken cancellationToken) {
    if (IsBlank(text)) {
        OnChatError.Invoke("Input Error", "Message cannot be empty");
        return {};
    }
    return SendAction({"new_message", "Failed to receive acknowledgment from server",
                       "Failed to send message. Reason: ", "SendTextMessageAsync canceled: "},
                      ToJson(NewMessagePayload{std::move(text)}), std::move(cancellationToken), nullptr);
}

Task<> TeamChatManager::RequestHelpAsync(std::int32_t requested, CancellationToken cancellationToken) {
    // The least accepted amount is 1; 0 and negative numbers are refused before anything is sent.
    if (requested < 1) {
        OnChatError.Invoke("Input Error", "Help request amount must be positive");
        return {};
    }
    return SendAction({"request_help", "Failed to receive acknowledgment for help request",
                       "Failed to send help request. Reason: ", "RequestHelpAsync canceled: "},
                      ToJson(RequestHelpPayload{requested}), std::move(cancellationToken), nullptr);
}

Task<> TeamChatManager::GrantRewardAsync(std::int32_t maxReceiver, std::string rewardId,
                                         CancellationToken cancellationToken) {
    if (maxReceiver < 1) {
        OnChatError.Invoke("Input Error", "Reward max receiver amount must be positive");
        return {};
    }
    return SendAction({"grant_reward", "Failed to receive acknowledgment for send reward",
                       "Failed to grant reward request. Reason: ", "GrantRewardAsync canceled: "},
                      ToJson(GrantRewardPayload{maxReceiver, std::move(rewardId)}), std::move(cancellationToken),
                      nullptr);
}

template <class Kind>
std::function<void()> TeamChatManager::MarkAfterward(std::set<std::string>& marked, std::string messageId,
                                                     void (Kind::*mark)()) {
    // Holds `this` and a reference to one of this chat's own sets, so it must not outlive the
    // chat.
    return [this, &marked, messageId = std::move(messageId), mark] {
        // Remembered before the lookup, so the mark survives when the message is not held now:
        // `MarkFromLocalSets` applies it when the message arrives later in an update or a history
        // page.
        marked.insert(messageId);
        // Null both for an id that is not held and for a message of another kind; the id stays
        // remembered in either case.
        const auto message = std::dynamic_pointer_cast<Kind>(FindMessage(messageId));
        if (!message) return;
        ((*message).*mark)();
        OnMessageUpdate.Invoke(message);
    };
}

Task<> TeamChatManager::SendHelpAsync(std::string targetMessageId, CancellationToken cancellationToken) {
    if (targetMessageId.empty()) {
        OnChatError.Invoke("Input Error", "Target message ID is required");
        return {};
    }
    // The id is copied into both the payload and the effect. Moving it into one would be wrong, as
    // the order in which arguments are evaluated is not fixed.
    return SendAction({"send_help", "Failed to receive acknowledgment for help",
                       "Failed to send help. Reason: ", "SendHelpAsync canceled: "},
                      ToJson(TargetMessagePayload{targetMessageId}), std::move(cancellationToken),
                      MarkAfterward(_helpedMessageIds, targetMessageId, &HelpMessage::Help));
}

Task<> TeamChatManager::ClaimRewardAsync(std::string targetMessageId, CancellationToken cancellationToken) {
    if (targetMessageId.empty()) {
        OnChatError.Invoke("Input Error", "Target message ID is required");
        return {};
    }
    return SendAction({"claim_reward", "Failed to receive acknowledgment for help",
                       "Failed to claim reward. Reason: ", "ClaimRewardAsync canceled: "},
                      ToJson(TargetMessagePayload{targetMessageId}), std::move(cancellationToken),
                      MarkAfterward(_claimedMessageIds, targetMessageId, &RewardMessage::Claim));
}

std::string TeamChatManager::GetReportUrl() {
    return GenericResponseOps::IsProductionEnvironment() ? SocialConst::Get().ReportURL
                                                         : SocialConstDev::Get().ReportURL;
}

std::map<std::string, std::string> TeamChatManager::ConvertData(std::string dataType, std::string value) {
    return {{"type", std::move(dataType)}, {"value", std::move(value)}};
}

// "abc" becomes {"type": "singleline", "value": "abc"}.
std::map<std::string, std::string> TeamChatManager::ConvertStringDataSingleLine(std::string value) {
    return ConvertData("singleline", std::move(value));
}

}  // namespace zarv::inline QuillmorSocial
