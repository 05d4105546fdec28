/*
 * Runs the websocket side of the chat once an HTTPS connection has been signed in. OpenChat wraps
 * the stream in a session, lists it under the server's lock and starts the handshake; the session
 * then reads one frame after another and gives each to OnChatFrame. Sending and dropping are
 * posted to the connection's own executor, so callers on other threads do not touch its socket or
 * outbox. A session is kept alive by its pending handlers, or by the server's list when it is
 * silent.
 */
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "support/social_test_server_impl.h"

namespace zarv {

/// One chat connection: every message is shown on its channel to every connection and acknowledged to its
/// sender; a history request is answered with the channel's messages.
class SocialTestServer::Impl::ChatSession : public ChatPeer, public std::enable_shared_from_this<ChatSession> {
public:
    ChatSession(Impl& server, beast::ssl_stream<beast::tcp_stream> stream)
        : server(server), socket(std::move(stream)) {}

    void Begin(http::request<http::string_body> upgrade, bool silent) {
        // The HTTP session put a thirty-second limit on this stream; left in place it would end
        // the chat, and the websocket layer has timeouts of its own.
        beast::get_lowest_layer(socket).expires_never();
        socket.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket.async_accept(upgrade, [self = shared_from_this(), silent](beast::error_code error) {
            if (!error && !silent) self->Read();
        });
    }

    void Send(std::string text) override {
        asio::post(socket.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
            // Only a frame that finds the queue empty starts a write: with A in flight, B makes
            // the size 2 and waits for A's handler.
            self->outbox.push_back(std::move(text));
            if (self->outbox.size() == 1) self->WriteNext();
        });
    }

    void Drop() override {
        asio::post(socket.get_executor(), [self = shared_from_this()] {
            beast::error_code ignored;
            // The returned error is the one left in the argument.
            // NOLINTNEXTLINE(bugprone-unused-return-value)
            beast::get_lowest_layer(self->socket).socket().close(ignored);
        });
    }

    void DropMidFrame() override {
        asio::post(socket.get_executor(), [self = shared_from_this()] {
            auto bytes = std::make_shared<std::string>("\x81\x64{\"type\":\"m");
            // Writing to the TLS layer goes round the websocket framing, so the broken frame
            // leaves as it stands; the handler holds the bytes until then.
            asio::async_write(self->socket.next_layer(), asio::buffer(*bytes),
                              [self, bytes](beast::error_code, std::size_t) {
                                  beast::error_code ignored;
                                  // The returned error is the one left in the argument.
                                  // NOLINTNEXTLINE(bugprone-unused-return-value)
                                  beast::get_lowest_layer(self->socket).socket().close(ignored);
                              });
        });
    }

private:
    void Read() {
        socket.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            // An error ends the session: no new read starts, so the last handler lets go of it and
            // the server's weak pointer expires.
            if (error) {
                self->open = false;
                return;
            }
            const std::string text = beast::buffers_to_string(self->buffer.data());
            self->buffer.consume(self->buffer.size());
            self->server.OnChatFrame(*self, text);
            self->Read();
        });
    }

    void WriteNext() {
        socket.text(true);
        socket.async_write(asio::buffer(outbox.front()),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               // The frame stays at the front until here because the write only
                               // refers to its bytes.
                               self->outbox.pop_front();
                               if (!error && !self->outbox.empty()) self->WriteNext();
                           });
    }

    Impl& server;
    beast::websocket::stream<beast::ssl_stream<beast::tcp_stream>> socket;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
};

void SocialTestServer::Impl::OpenChat(beast::ssl_stream<beast::tcp_stream> stream,
                                      http::request<http::string_body> upgrade, const std::string& target,
                                      const std::string& bearer, const std::string& socialId, bool silent) {
    auto chat = std::make_shared<ChatSession>(*this, std::move(stream));
    chat->socialId = socialId;
    {
        std::scoped_lock hold(lock);
        chatSessions.push_back(chat);
        chatConnections.push_back({target, bearer});
        if (silent) silentSessions.push_back(chat);
    }
    chat->Begin(std::move(upgrade), silent);
}

}  // namespace zarv
