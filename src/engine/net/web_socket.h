#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"

namespace zarv {

/// What a websocket hands the main loop: one whole message, the server's close, or the end of the connection.
struct WebSocketEvent {
    enum class Kind { Text, Binary, Closed, Failed };

    Kind kind = Kind::Failed;
    /// The message's bytes, or the close's reason, or the failure's text.
    std::string data;
    /// The close's status; 0 when the close frame carried none.
    int closeCode = 0;
};

/// A websocket client (ws or wss) on the network's own thread. Fragments are joined and pings answered there; the
/// main loop sees whole messages, in order. Every task resumes on the main loop.
class WebSocketConnection {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<WebSocketConnection> Create();
    virtual ~WebSocketConnection() = default;

    /// Nothing on success, else why it failed.
    virtual Task<std::optional<std::string>> Connect(std::string url, Headers headers) = 0;
    /// Waits for the next message, the close, or the failure that ended the connection.
    virtual Task<WebSocketEvent> Receive() = 0;
    /// One whole text message. Nothing on success, else why it failed.
    virtual Task<std::optional<std::string>> SendText(std::string text) = 0;
    /// The closing handshake. Nothing on success, else why it failed.
    virtual Task<std::optional<std::string>> Close(int code, std::string reason) = 0;
    /// Drops the connection at once, without a closing handshake.
    virtual void Abort() = 0;

    virtual bool IsOpen() const = 0;
    /// Connected once and ended since.
    virtual bool IsClosed() const = 0;
};

}  // namespace zarv
