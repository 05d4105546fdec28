/*
 * Runs one WebSocket connection at a time for the chat and reports what happens on it through
 * events. ConnectAsync makes a connection and starts ReceiveLoopAsync, which empties the
 * connection's inbox a little each frame and hands messages to OnMessage. A generation number ties
 * each loop to its connection: connecting, closing and disposing all raise it, and a loop that
 * finds it changed ends quietly. The state sits behind a lock and is set before the matching event
 * is raised, so handlers read the new value.
 */
#include "game/social/chat/chat_web_socket_client.h"

#include <chrono>
#include <regex>

#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "engine/net/web_socket.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

constexpr std::string_view kTag = "ChatWebSocketClient";
constexpr int kNormalClosure = 1000;
constexpr unsigned char kPingHeader = 0x89;
/// Scaled game seconds without a frame from the server, after which the connection counts as lost; half of it
/// asks the server for a pong first.
constexpr int kSilenceSeconds = 20;
/// Each frame reads at least this many messages, and more while its share of time lasts.
constexpr int kLeastPerFrame = 32;
// Works with the count above: reading goes on past 32 messages while the frame's reading has taken
// less than this.
constexpr auto kReadingPerFrame = std::chrono::milliseconds(2);

void Info(const std::string& message) {
    PublisherServices::Diagnostics().Info(kTag, message);
}

void Error(const std::string& message) {
    PublisherServices::Diagnostics().Error(kTag, message);
}

}  // namespace

std::string ChatWebSocketClient::MaskToken(const std::string& url) {
    // The pattern is built once and reused. It wants the whole parameter name:
    // /chat?room=1&token=abc&v=2 becomes /chat?room=1&token=***&v=2, while mytoken=abc is left as
    // it is.
    static const std::regex token("([?&]token=)[^&]*");
    return std::regex_replace(url, token, "$1***");
}

std::string ChatWebSocketClient::CloseStatusText(int code) {
    switch (code) {
        case 1000: return "NormalClosure";
        case 1001: return "EndpointUnavailable";
        case 1002: return "ProtocolError";
        case 1003: return "InvalidMessageType";
        case 1007: return "InvalidPayloadData";
        case 1008: return "PolicyViolation";
        case 1009: return "MessageTooBig";
        case 1010: return "MandatoryExtension";
        case 1011: return "InternalServerError";
        // Codes without a name here appear as their number, so 4001 gives "4001".
        default: return std::to_string(code);
    }
}

WebSocketBacklog ChatWebSocketClient::Backlog() const {
    return _webSocket ? _webSocket->Backlog() : WebSocketBacklog{};
}

WebSocketState ChatWebSocketClient::State() const {
    std::scoped_lock hold(_stateLock);
    return _state;
}

void ChatWebSocketClient::SetState(WebSocketState state) {
    std::scoped_lock hold(_stateLock);
    _state = state;
}

// Tests and sets under one lock, so of two callers that race to start the same step only one gets
// true. On false the state is unchanged.
bool ChatWebSocketClient::SetStateUnless(WebSocketState state, WebSocketState first, WebSocketState second) {
    std::scoped_lock hold(_stateLock);
    if (_state == first || _state == second) return false;
    _state = state;
    return true;
}

Task<> ChatWebSocketClient::ConnectAsync(std::string url, Headers headers) {
    Info("ConnectAsync called with URL: " + MaskToken(url));
    // Claims the Connecting state; a call made while the connection is open or being opened
    // returns without doing anything.
    if (!SetStateUnless(WebSocketState::Connecting, WebSocketState::Open, WebSocketState::Connecting)) co_return;
    // A connection that was lost can still be held here, as HandleCloseAsync does not clear it.
    if (_webSocket) {
        _webSocket->Abort();
        _webSocket = nullptr;
    }
    auto connection = WebSocketConnection::Create();
    _webSocket = connection;
    // Raising the number retires any loop of an earlier connection; the new loop keeps this copy
    // to compare with.
    const std::uint64_t generation = ++_generation;
    WebSocketConnection::Headers ordered(headers.begin(), headers.end());
    std::optional<std::string> failure = co_await connection->Connect(url, std::move(ordered));
    if (!failure) {
        // Open must be set before the event, because ChatClient starts sending its queue from
        // there and looks at the state first.
        SetState(WebSocketState::Open);
        try {
            OnOpen.Invoke();
            ReceiveLoopAsync(connection, generation).Forget();
        } catch (const std::exception& error) {
            // An exception from an OnOpen handler counts as a failed connection and takes the same
            // path as a refused one.
            failure = error.what();
        }
    }
    if (failure) {
        Error("Connection failed: " + *failure);
        SetState(WebSocketState::Closed);
        OnError.Invoke("Connection Failed: " + *failure);
    }
}

Task<> ChatWebSocketClient::ReceiveLoopAsync(std::shared_ptr<WebSocketConnection> connection,
                                             std::uint64_t generation) {
    // The loop reads until the connection's last word, its close or its failure. The connection's flags are no
    // guide: its thread marks it ended before that word reaches the inbox, and a loop that stopped on the flags
    // would leave the close unheard and the state Open for good.
    std::uint64_t heard = connection->FramesHeard();
    double lastHeard = Time::Now(Clock::Scaled);
    bool pinged = false;
    while (generation == _generation) {
        co_await NextFrame();
        if (generation != _generation) co_return;
        // Any change in the count proves that the server is alive, so it restarts the silence and
        // allows a new ping.
        if (const std::uint64_t now = connection->FramesHeard(); now != heard) {
            heard = now;
            lastHeard = Time::Now(Clock::Scaled);
            pinged = false;
        }
        const double silent = Time::Now(Clock::Scaled) - lastHeard;
        if (silent >= kSilenceSeconds) {
            connection->Abort();
            const std::string reason =
                fmt::format("WebSocket error: The server has said nothing for {} seconds", kSilenceSeconds);
            Info(reason);
            co_await HandleCloseAsync(connection, reason);
            co_return;
        }
        // With a limit of 20, the ping goes out after 10 silent seconds, once per silence, which
        // leaves the server the other 10 to answer.
        if (silent >= kSilenceSeconds / 2 && !pinged) {
            connection->Ping();
            pinged = true;
        }
        // A frame takes what has come, for a share of its time: enough that a busy channel never falls behind, and
        // little enough that a flood cannot stall the game.
        const auto began = std::chrono::steady_clock::now();
        // Goes on while either limit allows: 32 slow messages are read even if they take 5 ms, and
        // quick ones may go far beyond 32 within the 2 ms. An empty inbox ends the frame's reading
        // early.
        for (int taken = 0; taken < kLeastPerFrame || std::chrono::steady_clock::now() - began < kReadingPerFrame;
             ++taken) {
            std::optional<WebSocketEvent> event = connection->TryReceive();
            if (!event) break;
            if (event->kind == WebSocketEvent::Kind::Failed) {
                // A failure during a close that the client asked for is expected, so it is not
                // reported.
                if (State() == WebSocketState::Closing) co_return;
                Info("WebSocket error: " + event->data);
                co_await HandleCloseAsync(connection, "WebSocket error: " + event->data);
                co_return;
            }
            if (event->kind == WebSocketEvent::Kind::Closed) {
                // A close code of 0 stands for none given, and the reason then becomes a fixed
                // text instead of a status name.
                const std::string status = event->closeCode ? CloseStatusText(event->closeCode) : "";
                Info("Received close frame: " + status);
                co_await HandleCloseAsync(connection, event->closeCode ? status : "Connection closed by server");
                co_return;
            }
            if (event->kind == WebSocketEvent::Kind::Binary && !event->data.empty() &&
                static_cast<unsigned char>(event->data[0]) == kPingHeader) {
                Info("Received ping frame (unexpected)");
                continue;
            }
            try {
                // A handler's exception is logged and the loop goes on, so one bad message does
                // not end the reading.
                OnMessage.Invoke(event->data);
            } catch (const std::exception& error) {
                Error(fmt::format("Error in OnMessage handler: {}", error.what()));
            }
            // A handler may have closed or replaced the connection.
            if (generation != _generation) co_return;
        }
    }
}

Task<> ChatWebSocketClient::HandleCloseAsync(std::shared_ptr<WebSocketConnection> connection, std::string reason) {
    {
        // Checking and setting together lets only the first of several reports of a loss raise
        // OnClose. The block ends before the event, since a handler that asks for State takes the
        // same lock.
        std::scoped_lock hold(_stateLock);
        if (_state == WebSocketState::Closed) co_return;
        _state = WebSocketState::Closed;
    }
    Info("Handling connection close: " + reason);
    try {
        OnClose.Invoke(reason);
    } catch (const std::exception& error) {
        Error(fmt::format("Error in OnClose handler: {}", error.what()));
    }
    // The state is already Closed and listeners have been told, so a failure to close this end is
    // only logged.
    if (connection->IsOpen()) {
        if (const auto failure = co_await connection->Close(kNormalClosure, "Client closed connection"))
            Info("Non-critical error closing WebSocket: " + *failure);
    }
}

Task<> ChatWebSocketClient::SendTextAsync(std::string data) {
    // The local copy keeps the connection alive during the send, even if a close or Dispose clears
    // the member meanwhile.
    const auto connection = _webSocket;
    // Sending without an open connection throws but raises no OnError; a send that fails on the
    // way does both.
    if (!connection || !connection->IsOpen()) {
        throw std::logic_error("WebSocket is not open. State: " +
                               (connection ? std::string(connection->IsClosed() ? "Closed" : "Connecting") : "null"));
    }
    if (const auto failure = co_await connection->SendText(std::move(data))) {
        Error("Send error: " + *failure);
        OnError.Invoke("Send Error: " + *failure);
        throw std::runtime_error(*failure);
    }
}

Task<> ChatWebSocketClient::CloseAsync() {
    const auto connection = _webSocket;
    if (!connection || connection->IsClosed()) {
        SetState(WebSocketState::Closed);
        co_return;
    }
    if (!SetStateUnless(WebSocketState::Closing, WebSocketState::Closed, WebSocketState::Closing)) co_return;
    Info("Closing WebSocket...");
    // Retires the receive loop before the wait, so the server's answer to this close is not taken
    // for a loss. A close asked for here therefore raises no OnClose.
    ++_generation;
    if (connection->IsOpen()) {
        if (const auto failure = co_await connection->Close(kNormalClosure, "Client closed connection")) {
            Error("Close error: " + *failure);
            OnError.Invoke("Close Error: " + *failure);
        }
    }
    SetState(WebSocketState::Closed);
    // ConnectAsync may have put a new connection in place during the wait, and that one must stay.
    if (_webSocket == connection) _webSocket = nullptr;
    Info("CloseAsync finished");
}

void ChatWebSocketClient::Dispose() {
    Info("Dispose called");
    // Ends the receive loop at its next check, so it raises no further messages after the client
    // is disposed.
    ++_generation;
    // A close under way holds the connection until it ends; anything else is dropped at once.
    if (_webSocket && State() != WebSocketState::Closing) _webSocket->Abort();
    _webSocket = nullptr;
}

}  // namespace zarv::inline QuillmorSocial
