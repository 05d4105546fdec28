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

/// How much a connection holds that the main loop has not taken yet.
struct WebSocketBacklog {
    std::size_t held = 0;
    /// The most it ever held at once.
    std::size_t mostHeld = 0;
    /// Messages that came while it was full, and were let go.
    std::uint64_t dropped = 0;
};

/// A websocket client (ws or wss) on the network's own thread. Fragments are joined and pings answered there; the
/// main loop sees whole messages, in order. Every task resumes on the main loop.
///
/// What the server sends waits in an inbox until the main loop takes it. A server can send far faster than a frame
/// can read, so the inbox holds at most `kInboxMessages` messages and `kInboxBytes` bytes: past that, the newest
/// messages are let go, with one warning for the connection. The close or failure that ends it is always kept.
class WebSocketConnection {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::size_t kInboxMessages = 4096;
    static constexpr std::size_t kInboxBytes = 32u << 20;
    /// Far above any message of the chat; a longer one fails the connection.
    static constexpr std::size_t kMessageBytes = 1u << 20;

    static std::shared_ptr<WebSocketConnection> Create();
    virtual ~WebSocketConnection() = default;

    /// Nothing on success, else why it failed.
    virtual Task<std::optional<std::string>> Connect(std::string url, Headers headers) = 0;
    /// The next message, the close, or the failure that ended the connection, if one has come; never waits.
    virtual std::optional<WebSocketEvent> TryReceive() = 0;
    virtual WebSocketBacklog Backlog() const = 0;
    /// Frames of any kind heard from the server so far, its pings and pongs included: a count that stands still
    /// while the server is silent.
    virtual std::uint64_t FramesHeard() const = 0;
    /// Asks the server for a pong, which `FramesHeard` then counts. Nothing happens on a connection not open.
    virtual void Ping() = 0;
    /// One whole text message. Nothing on success, else why it failed.
    virtual Task<std::optional<std::string>> SendText(std::string text) = 0;
    /// The closing handshake. Nothing on success, else why it failed.
    virtual Task<std::optional<std::string>> Close(int code, std::string reason) = 0;
    /// Drops the connection at once, without a closing handshake; it reads as ended from then on.
    virtual void Abort() = 0;

    virtual bool IsOpen() const = 0;
    /// Connected once and ended since.
    virtual bool IsClosed() const = 0;
};

}  // namespace zarv
