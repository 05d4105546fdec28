/*
 * Lets a caller hold a connection before its address is known. The first `Connect` makes the real
 * one, plain or secure, and later calls are passed on to it; until then they are answered here,
 * without any network work.
 */
#include "engine/net/web_socket.h"

#include "engine/async/wait.h"

namespace zarv {

namespace websocket_connection {

// Declared here so that this file need not include the network library's heavy headers.
std::shared_ptr<WebSocketConnection> MakePlain();
std::shared_ptr<WebSocketConnection> MakeSecure();

}  // namespace websocket_connection

namespace {

/// Chooses the stream by the address's scheme, at the first connect.
class AnyConnection final : public WebSocketConnection {
public:
    Task<std::optional<std::string>> Connect(std::string url, Headers headers) override {
        if (!inner) {
            // The choice is made once. A later `Connect` with the other scheme reaches the same
            // connection, which refuses it as "wrong scheme".
            inner = url.starts_with("wss://") ? websocket_connection::MakeSecure() : websocket_connection::MakePlain();
        }
        return inner->Connect(std::move(url), std::move(headers));
    }
    std::optional<WebSocketEvent> TryReceive() override {
        // Nothing is taken from a queue here, so each poll before `Connect` reports the failure
        // again.
        if (!inner) return WebSocketEvent{.kind = WebSocketEvent::Kind::Failed, .data = "Not connected"};
        return inner->TryReceive();
    }
    WebSocketBacklog Backlog() const override { return inner ? inner->Backlog() : WebSocketBacklog{}; }
    std::uint64_t FramesHeard() const override { return inner ? inner->FramesHeard() : 0; }
    void Ping() override {
        if (inner) inner->Ping();
    }
    Task<std::optional<std::string>> SendText(std::string text) override {
        if (!inner) return Completed<std::optional<std::string>>(std::string("Not connected"));
        return inner->SendText(std::move(text));
    }
    Task<std::optional<std::string>> Close(int code, std::string reason) override {
        // With nothing to close, closing counts as a success.
        if (!inner) return Completed<std::optional<std::string>>(std::nullopt);
        return inner->Close(code, std::move(reason));
    }
    void Abort() override {
        if (inner) inner->Abort();
    }
    bool IsOpen() const override { return inner && inner->IsOpen(); }
    bool IsClosed() const override { return inner && inner->IsClosed(); }

private:
    std::shared_ptr<WebSocketConnection> inner;
};

}  // namespace

std::shared_ptr<WebSocketConnection> WebSocketConnection::Create() {
    return std::make_shared<AnyConnection>();
}

}  // namespace zarv
