#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "game/social/chat/chat_client.h"

namespace zarv::inline QuillmorSocial {

/// The game's one chat connection: one transport and the one `ChatClient` on it, made at the first connect and kept
/// for the run. A connect joins the player's own channel; a connection lost unasked is tried again a few times, with
/// growing pauses of game time. Team chat and the personal notices send through `Client` and listen to
/// `OnConnectionStatusChanged`.
class QuillmorChat {
public:
    static constexpr int MaxReconnectionAttempts = 5;
    static constexpr int ReconnectionBaseDelayMs = 1000;
    static constexpr int ReconnectionMaxDelayMs = 30000;
    /// Game seconds that a connect may take.
    static constexpr double kConnectTimeoutSeconds = 15;

    /// Raised on every change of the client's status, with whether it is connected.
    static inline Event<bool> OnConnectionStatusChanged;

    /// True when the connection was open already or this connect opened it. Never fails: a failure is logged.
    static Task<bool> ConnectAsync();
    /// Starts the reconnection loop without waiting for it.
    static void StartReconnectionLoop();

    /// The shared client; null until the first connect.
    static ChatClient* Client();
    /// The client's state, or Closed without a client.
    static WebSocketState ConnectionState();
    static bool IsInitialized();
    static bool IsAttemptingReconnection();
    /// Attempts made by the running or the last reconnection loop.
    static int ReconnectionAttempts();
    /// The pause before a reconnection attempt, counted from 1, in milliseconds.
    static int ReconnectionDelayMs(int attempt);

    /// The chat service's address in the configured environment.
    static std::string GetChatUrl();
    /// The connect address for a player: the id percent-encoded, the token as it stands.
    static std::string ConnectUrl(const std::string& socialId, const std::string& token);

    /// A transport of the host's choosing for the next initialisation, in place of the engine's websocket.
    static void UseTransport(std::shared_ptr<IWebSocketClient> transport);

private:
    static void InitializeWebSocket();
    static void CleanupResources();
    static Task<> ConnectInternalAsync(std::string url, std::string authToken, CancellationToken cancellation);
    static void HandleChatClientConnectionStatusChanged(const ConnectionStatusEventArgs& status);
    static void HandleChatClientError(const ErrorEventArgs& error);
    static Task<> StartReconnectionLoopAsync();
};

}  // namespace zarv::inline QuillmorSocial
