#include "game/social/chat/quillmor_chat.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/static.h"
#include "game/social/chat/jwt_helper.h"
#include "game/social/core/generic_response_ops.h"
#include "game/social/core/social.h"
#include "platform/publisher/publisher_services.h"
#include "platform/publisher/request_base.h"

namespace zarv::inline QuillmorSocial {

namespace {

constexpr std::string_view kTag = "QuillmorChat";

void Info(const std::string& message) {
    PublisherServices::Diagnostics().Info(kTag, message);
}

void Error(const std::string& message) {
    PublisherServices::Diagnostics().Error(kTag, message);
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

struct ChatState {
    std::shared_ptr<ChatClient> _chatClientInstance;
    std::shared_ptr<IWebSocketClient> _nativeClientInstance;
    /// What the next initialisation puts under the client, when the host gave one.
    std::shared_ptr<IWebSocketClient> chosenTransport;
    bool _isInitialized = false;
    bool _isConnecting = false;
    std::optional<CancellationSource> _connectionCts;
    bool _isAttemptingReconnection = false;
    int _reconnectionAttempts = 0;
    std::optional<CancellationSource> _reconnectionCts;
    /// Stops reconnection while set; nothing sets it yet.
    bool _explicitDisconnect = false;
    /// Owns the handlers that the shared connection puts on its client and transport.
    Tracked listener;
};

Static<ChatState> state;

void CancelIfAny(std::optional<CancellationSource>& source) {
    if (source) source->Cancel();
}

/// The social id goes into a header and an address: a control character in it could end the one and forge the
/// other.
bool HasControlCharacters(std::string_view text) {
    return std::ranges::any_of(text, [](char each) {
        const auto byte = static_cast<unsigned char>(each);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

ChatClient* QuillmorChat::Client() {
    return state->_chatClientInstance.get();
}

WebSocketState QuillmorChat::ConnectionState() {
    return state->_chatClientInstance ? state->_chatClientInstance->ConnectionState() : WebSocketState::Closed;
}

bool QuillmorChat::IsInitialized() {
    return state->_isInitialized;
}

bool QuillmorChat::IsAttemptingReconnection() {
    return state->_isAttemptingReconnection;
}

int QuillmorChat::ReconnectionAttempts() {
    return state->_reconnectionAttempts;
}

int QuillmorChat::ReconnectionDelayMs(int attempt) {
    const std::int64_t grown = (std::int64_t{1} << std::clamp(attempt, 0, 30)) * ReconnectionBaseDelayMs;
    return static_cast<int>(std::min<std::int64_t>(grown, ReconnectionMaxDelayMs));
}

void QuillmorChat::UseTransport(std::shared_ptr<IWebSocketClient> transport) {
    state->chosenTransport = std::move(transport);
}

std::string QuillmorChat::GetChatUrl() {
    return GenericResponseOps::IsProductionEnvironment() ? SocialConst::Get().ChatEp : SocialConstDev::Get().ChatEp;
}

std::string QuillmorChat::ConnectUrl(const std::string& socialId, const std::string& token) {
    return GetChatUrl() + "/ws/es?social_id=" + PercentEncodeSegment(socialId) + "&token=" + token;
}

void QuillmorChat::InitializeWebSocket() {
    ChatState& chat = *state;
    Info("Initialize called");
    if (chat._isInitialized) return Info("Already initialized");
    if (chat._isConnecting || chat._isAttemptingReconnection)
        return Info("Initialization, connection, or reconnection already in progress");
    chat._explicitDisconnect = false;
    try {
        Info("Creating WebSocket client instance...");
        chat._nativeClientInstance = chat.chosenTransport ? std::exchange(chat.chosenTransport, nullptr)
                                                          : std::make_shared<ChatWebSocketClient>();
        chat._nativeClientInstance->OnError.Add(
            &chat.listener, [](const std::string& message) { Error("Native WebSocket error: " + message); });
        Info("Creating ChatClient instance...");
        chat._chatClientInstance = std::make_shared<ChatClient>(chat._nativeClientInstance);
        chat._chatClientInstance->ConnectionStatusChanged.Add(&HandleChatClientConnectionStatusChanged);
        chat._chatClientInstance->ErrorOccurred.Add(&HandleChatClientError);
        chat._isInitialized = true;
        Info("Initialized successfully");
    } catch (const std::exception& error) {
        Error(std::string("Initialization failed: ") + error.what());
        CleanupResources();
    }
}

void QuillmorChat::CleanupResources() {
    ChatState& chat = *state;
    Info("Cleaning up resources");
    if (chat._nativeClientInstance) chat._nativeClientInstance->OnError.RemoveAll(&chat.listener);
    if (chat._chatClientInstance) {
        chat._chatClientInstance->ConnectionStatusChanged.Remove(&HandleChatClientConnectionStatusChanged);
        chat._chatClientInstance->ErrorOccurred.Remove(&HandleChatClientError);
        chat._chatClientInstance->Dispose();
        chat._chatClientInstance = nullptr;
    }
    chat._nativeClientInstance = nullptr;
    chat._isInitialized = false;
}

Task<bool> QuillmorChat::ConnectAsync() {
    Info("ConnectAsync called");
    if (!state->_isInitialized) {
        Info("ConnectAsync: Not initialized, initializing now");
        InitializeWebSocket();
        if (!state->_isInitialized) {
            Error("ConnectAsync: Initialization failed");
            co_return false;
        }
    }
    state->_explicitDisconnect = false;
    if (!state->_isAttemptingReconnection) {
        CancelIfAny(state->_reconnectionCts);
        state->_reconnectionAttempts = 0;
    }
    if (state->_isConnecting) {
        Info("ConnectAsync: Connection already in progress.");
        co_return false;
    }
    if (ConnectionState() == WebSocketState::Open) {
        Info("ConnectAsync: Already connected.");
        co_return true;
    }
    state->_isConnecting = true;
    struct Mark {
        ~Mark() { state->_isConnecting = false; }
    } mark;
    CancelIfAny(state->_connectionCts);
    state->_connectionCts.emplace();
    const CancellationSource connection = *state->_connectionCts;
    bool connected = false;

    std::string url, socialId;
    CancellationSource timeout;
    std::optional<CancellationSource> linked;
    try {
        const std::shared_ptr<Player> player = Social::Instance().GetPlayer();
        if (!player) {
            Error("ConnectAsync: Player not available.");
            throw std::logic_error("Player not available for ConnectAsync.");
        }
        socialId = player->socialId;
        if (socialId.empty()) {
            Error("ConnectAsync: Player social ID is empty.");
            throw std::logic_error("Player social ID is empty for ConnectAsync.");
        }
        if (HasControlCharacters(socialId)) {
            Error("ConnectAsync: Player social ID holds control characters.");
            throw std::invalid_argument("Player social ID holds control characters.");
        }
        const SocialSettings& settings = PublisherServices::Social();
        const std::string token =
            JwtHelper::GenerateJwtToken(PublisherRequestBase::UserId(), settings.gameId, settings.gameSecret);
        url = ConnectUrl(socialId, token);
        Info("Connecting to WebSocket: " + ChatWebSocketClient::MaskToken(url));
        timeout.CancelAfter(static_cast<float>(kConnectTimeoutSeconds), Clock::Scaled);
        linked = CancellationSource::Linked({connection.Token(), timeout.Token()});
    } catch (const std::exception& error) {
        Error(std::string("ConnectAsync: Pre-connection error: ") + error.what());
        co_return false;
    }
    const CancellationToken cancellation = linked->Token();
    try {
        // The wait gives up the moment the cancellation fires, whatever the transport is doing.
        const Task<> opening = ConnectInternalAsync(url, socialId, cancellation);
        co_await Until([opening] { return opening.IsDone(); }, cancellation);
        opening.Result();
        if (ConnectionState() == WebSocketState::Open) {
            Info("ConnectAsync: Connection successful.");
            connected = true;
            co_await state->_chatClientInstance->SendMessageAsync("player_" + socialId, "connect", "{}", false,
                                                                  cancellation);
        } else {
            Error(fmt::format("ConnectAsync: ConnectInternalAsync completed but state is {}.",
                              EnumName(ConnectionState())));
        }
    } catch (const Cancelled&) {
        if (timeout.IsCancelled()) {
            Error("ConnectAsync: Connection attempt timed out.");
        } else if (connection.IsCancelled()) {
            Info("ConnectAsync: Connection attempt cancelled by system/caller.");
        } else {
            Error("ConnectAsync: Connection attempt cancelled: the wait was cancelled");
        }
    } catch (const std::exception& error) {
        Error(std::string("ConnectAsync: Error during connection attempt: ") + error.what() + " - ");
    }
    // Ends the timer's wait early; the outcome is decided.
    timeout.Cancel();
    co_return connected;
}

Task<> QuillmorChat::ConnectInternalAsync(std::string url, std::string authToken, CancellationToken cancellation) {
    ChatClient& client = *state->_chatClientInstance;
    // The one-shot handler lives with this owner, which leaves the event on every way out of the connect, and at
    // the moment the connect is given up.
    auto owner = std::make_shared<Tracked>();
    struct Leave {
        ChatClient& client;
        const std::shared_ptr<Tracked>& owner;
        ~Leave() { client.ConnectionStatusChanged.RemoveAll(owner.get()); }
    } leave{client, owner};
    const CancellationRegistration givenUp = cancellation.Register([&client, weak = std::weak_ptr<Tracked>(owner)] {
        if (const auto alive = weak.lock()) client.ConnectionStatusChanged.RemoveAll(alive.get());
    });
    struct Outcome {
        bool done = false;
        bool connected = false;
        std::string reason;
    };
    auto outcome = std::make_shared<Outcome>();
    client.ConnectionStatusChanged.Add(
        owner.get(), [&client, owner = owner.get(), outcome](const ConnectionStatusEventArgs& status) {
            client.ConnectionStatusChanged.RemoveAll(owner);
            if (outcome->done) return;
            outcome->done = true;
            outcome->connected = status.IsConnected;
            outcome->reason = status.Reason;
        });
    try {
        co_await client.ConnectAsync(url, authToken);
        co_await Until([outcome] { return outcome->done; }, cancellation);
        if (!outcome->connected) {
            throw ConnectionException(fmt::format(
                "ConnectInternalAsync: WebSocket connection failed. Reason from ChatClient: {}", outcome->reason));
        }
        Info("ConnectInternalAsync: Connection reported as successful by ChatClient.");
    } catch (const Cancelled&) {
        Error("ConnectInternalAsync: Exception: The operation was cancelled.");
        throw;
    } catch (const std::exception& error) {
        Error(std::string("ConnectInternalAsync: Exception: ") + error.what());
        throw;
    }
}

void QuillmorChat::HandleChatClientConnectionStatusChanged(const ConnectionStatusEventArgs& status) {
    ChatState& chat = *state;
    Info(fmt::format(
        "HandleChatClientConnectionStatusChanged: IsConnected={}, Reason='{}'. Current State: {}, "
        "ExplicitDisconnect: {}",
        Bool(status.IsConnected), status.Reason, EnumName(ConnectionState()), Bool(chat._explicitDisconnect)));
    OnConnectionStatusChanged.Invoke(status.IsConnected);
    if (status.IsConnected) {
        chat._isAttemptingReconnection = false;
        chat._reconnectionAttempts = 0;
        CancelIfAny(chat._reconnectionCts);
        Info("Connection established. Reconnection process reset.");
        return;
    }
    if (chat._isInitialized && !chat._isConnecting && !chat._isAttemptingReconnection && !chat._explicitDisconnect) {
        Info("Connection lost. Initiating reconnection process due to ChatClient status change.");
        chat._reconnectionAttempts = 0;
        chat._isAttemptingReconnection = true;
        StartReconnectionLoopAsync().Forget();
    } else {
        Info(fmt::format("Skipping reconnection. Initialized={}, Connecting={}, AttemptingRec={}, ExplicitDisc={}",
                         Bool(chat._isInitialized), Bool(chat._isConnecting), Bool(chat._isAttemptingReconnection),
                         Bool(chat._explicitDisconnect)));
    }
}

void QuillmorChat::HandleChatClientError(const ErrorEventArgs& error) {
    Error(fmt::format("ChatClient Error: {} - {}. Current State: {}", error.Title, error.Message,
                      EnumName(ConnectionState())));
}

void QuillmorChat::StartReconnectionLoop() {
    StartReconnectionLoopAsync().Forget();
}

Task<> QuillmorChat::StartReconnectionLoopAsync() {
    CancelIfAny(state->_reconnectionCts);
    state->_reconnectionCts.emplace();
    const CancellationToken token = state->_reconnectionCts->Token();
    Info("Starting Reconnection Loop.");
    struct End {
        ~End() {
            state->_isAttemptingReconnection = false;
            if (state->_reconnectionAttempts >= MaxReconnectionAttempts)
                Error("Max reconnection attempts reached. Stopping reconnection process.");
        }
    } end;
    try {
        while (state->_reconnectionAttempts < MaxReconnectionAttempts && !token.IsCancelled()) {
            const auto open = [] { return ConnectionState() == WebSocketState::Open; };
            if (open() || state->_explicitDisconnect || state->_isConnecting) {
                Info(fmt::format("Reconnection loop stopping: Open={}, ExplicitDisconnect={}, IsConnecting={}",
                                 Bool(open()), Bool(state->_explicitDisconnect), Bool(state->_isConnecting)));
                break;
            }
            const int attempt = ++state->_reconnectionAttempts;
            const int delay = ReconnectionDelayMs(attempt);
            Info(fmt::format("Reconnection attempt {}/{}. Waiting {}ms.", attempt, MaxReconnectionAttempts, delay));
            try {
                co_await Delay(delay / 1000.0, Clock::Scaled, token);
            } catch (const Cancelled&) {
                Info("Reconnection delay task was cancelled.");
                break;
            }
            if (token.IsCancelled() || open() || state->_explicitDisconnect || state->_isConnecting) {
                Info(
                    fmt::format("Reconnection loop stopping after delay: Cancelled={}, Open={}, "
                                "ExplicitDisconnect={}, IsConnecting={}",
                                Bool(token.IsCancelled()), Bool(open()), Bool(state->_explicitDisconnect),
                                Bool(state->_isConnecting)));
                break;
            }
            Info(fmt::format("Reconnection Loop: Attempting ConnectAsync (attempt {}).", attempt));
            if (co_await ConnectAsync()) {
                Info("Reconnection Loop: ConnectAsync reported success.");
                break;
            }
            Info(fmt::format("Reconnection Loop: ConnectAsync attempt {} failed.", attempt));
        }
    } catch (const std::exception& error) {
        Error(std::string("Error in reconnection loop: ") + error.what());
    }
}

}  // namespace zarv::inline QuillmorSocial
