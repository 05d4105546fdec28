#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/async/task.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/tracked.h"
#include "game/social/core/social_exceptions.h"

namespace zarv {
class WebSocketConnection;
struct WebSocketBacklog;
}  // namespace zarv

namespace zarv::inline QuillmorSocial {

ZARV_ENUM(WebSocketState, Connecting, Open, Closing, Closed);

/// The chat layer's failure; nothing in the client raises it yet.
class ChatOperationException : public QuillmorSocialException {
public:
    using QuillmorSocialException::QuillmorSocialException;
};

/// The chat's byte transport: whole messages in, text messages out, and what happens to the connection.
class IWebSocketClient : public Tracked {
public:
    using Headers = std::map<std::string, std::string>;

    ~IWebSocketClient() override = default;

    Event<> OnOpen;
    Event<std::string> OnClose;
    Event<std::string> OnError;
    /// One whole message, as its bytes.
    Event<std::string> OnMessage;

    virtual WebSocketState State() const = 0;
    /// A failure to connect becomes `OnError`; the task itself succeeds.
    virtual Task<> ConnectAsync(std::string url, Headers headers) = 0;
    /// Never fails; a failure becomes `OnError`.
    virtual Task<> CloseAsync() = 0;
    /// Fails when not open or when the send fails.
    virtual Task<> SendTextAsync(std::string data) = 0;
    virtual void Dispose() = 0;
};

/// The transport over the engine's websocket. The connection lives until its close has ended, even past `Dispose`.
/// A connection from which nothing is heard, not even the pong to a ping, for 20 seconds of game time is lost. The
/// limit stands still while the game's time does, and comes sooner for frames that run ahead of the wall clock, as a
/// test's may: such a test gives the network a moment between frames.
class ChatWebSocketClient final : public IWebSocketClient {
public:
    WebSocketState State() const override;
    Task<> ConnectAsync(std::string url, Headers headers) override;
    Task<> CloseAsync() override;
    Task<> SendTextAsync(std::string data) override;
    void Dispose() override;

    /// What the connection holds that has not been read yet; nothing when there is none.
    WebSocketBacklog Backlog() const;

    /// The address with the token's value hidden, fit for a log.
    static std::string MaskToken(const std::string& url);
    /// The name of a close status, or its number.
    static std::string CloseStatusText(int code);

private:
    void SetState(WebSocketState state);
    /// Sets the state unless it is one of the two given, and says whether it did.
    bool SetStateUnless(WebSocketState state, WebSocketState first, WebSocketState second);
    Task<> ReceiveLoopAsync(std::shared_ptr<WebSocketConnection> connection, std::uint64_t generation);
    Task<> HandleCloseAsync(std::shared_ptr<WebSocketConnection> connection, std::string reason);

    mutable std::mutex _stateLock;
    WebSocketState _state = WebSocketState::Closed;
    std::shared_ptr<WebSocketConnection> _webSocket;
    /// Counts connections, so that the receive loop of an earlier one stops.
    std::uint64_t _generation = 0;
};

}  // namespace zarv::inline QuillmorSocial
