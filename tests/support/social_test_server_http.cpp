/*
 * Accepts TLS connections and serves one request on each. A session shakes hands, reads the
 * request, takes a fault set for its path, asks Route for the answer, waits out the delay, replies
 * and closes. A request to upgrade leaves that path: once its token and the chat switches are
 * checked, its stream moves to OpenChat. A session lives through the shared pointer in its pending
 * handler, so it goes away when no step follows.
 */
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "support/social_test_server_impl.h"

namespace zarv {

class SocialTestServer::Impl::Session : public std::enable_shared_from_this<Session> {
public:
    Session(Impl& server, tcp::socket socket)
        : server(server), stream(std::move(socket), server.tls), timer(stream.get_executor()) {}

    void Begin() {
        // Set once for the whole connection, so the handshake, the request, a fault's delay and
        // the reply share these thirty seconds.
        beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(30));
        stream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](beast::error_code error) {
            if (!error) self->Read();
        });
    }

private:
    void Read() {
        request = {};
        http::async_read(stream, buffer, request, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return;
            self->Handle();
        });
    }

    void Handle() {
        if (beast::websocket::is_upgrade(request)) return UpgradeToChat();
        Received seen;
        seen.method = std::string(request.method_string());
        seen.target = std::string(request.target());
        // Routes and faults see one path for both environments: "/dev/proxy/api/v1/player" is
        // recorded as development with the target "/proxy/api/v1/player".
        if (seen.target.starts_with(kDevelopmentPrefix)) {
            seen.development = true;
            seen.target = seen.target.substr(kDevelopmentPrefix.size());
        }
        for (const auto& field : request) seen.headers[std::string(field.name_string())] = std::string(field.value());
        seen.body = request.body();
        const std::optional<Fault> fault = server.TakeFault(seen.target);
        // A fault that takes the answer's place also keeps the request from taking effect.
        const bool served = !fault || (!fault->status && !fault->drop && !fault->dropMidBody);
        // A fault with only a body or a delay is still served, so the state changes even though
        // the client reads something else or waits.
        Answer answer = server.Route(seen, served);
        if (fault && fault->status) answer.status = *fault->status;
        if (fault && fault->body) answer.body = *fault->body;
        const double delay = fault ? fault->delaySeconds : 0;
        timer.expires_after(std::chrono::milliseconds(static_cast<int>(delay * 1000)));
        timer.async_wait([self = shared_from_this(), answer = std::move(answer), fault](beast::error_code) {
            self->Reply(answer, fault.value_or(Fault{}));
        });
    }

    // The arguments may be temporaries: what a write needs is copied into the response member or a
    // shared string before this returns.
    void Reply(const Answer& answer, const Fault& fault) {
        if (fault.drop) return Close();
        response = {};
        response.result(static_cast<unsigned>(answer.status));
        response.version(11);
        response.set(http::field::content_type, "application/json");
        response.body() = answer.body;
        response.prepare_payload();
        response.keep_alive(false);
        if (fault.dropMidBody) {
            // The head promises the whole body; only half of it comes.
            auto text = std::make_shared<std::string>(
                fmt::format("HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
                            answer.status, answer.body.size() + 16, answer.body.substr(0, answer.body.size() / 2)));
            asio::async_write(stream, asio::buffer(*text),
                              [self = shared_from_this(), text](beast::error_code, std::size_t) { self->Close(); });
            return;
        }
        http::async_write(stream, response,
                          [self = shared_from_this()](beast::error_code, std::size_t) { self->Close(); });
    }

    void UpgradeToChat();

    void Close() {
        beast::error_code ignored;
        // The returned error is the one left in the argument.
        // NOLINTNEXTLINE(bugprone-unused-return-value)
        beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(stream).close();
    }

    Impl& server;
    beast::ssl_stream<beast::tcp_stream> stream;
    asio::steady_timer timer;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
};

void SocialTestServer::Impl::Session::UpgradeToChat() {
    const std::string target(request.target());
    const auto bearer = request.find(http::field::authorization);
    const bool signedIn = bearer != request.end() && std::string(bearer->value()).starts_with("Bearer ") &&
                          target.find("token=") != std::string::npos &&
                          server.IsValidToken(target.substr(target.find("token=") + 6));
    bool refuse = false;
    bool silent = false;
    {
        // Only the flags are read under the lock. OpenChat locks the same non-recursive mutex, so
        // it must be free by then.
        std::scoped_lock hold(server.lock);
        refuse = server.refuseChat;
        silent = server.silentChat;
    }
    if (!target.starts_with("/chat_server/api/v1") || !signedIn || refuse) {
        return Reply({401, R"({"error_code":401,"msg":"Not signed in"})"}, Fault{});
    }
    const auto query = target.find("social_id=");
    // The 10 is the length of "social_id=": "social_id=social-1&token=x" gives "social-1". With no
    // "&" after it the count is huge, and substr stops at the end of the target.
    const std::string socialId =
        query == std::string::npos ? "" : Decode(target.substr(query + 10, target.find('&', query) - query - 10));
    server.OpenChat(std::move(stream), std::move(request), target, std::string(bearer->value()), socialId, silent);
}

void SocialTestServer::Impl::Accept() {
    // Each connection gets a strand, which keeps its handlers from overlapping. An error, such as
    // the acceptor being closed, ends the chain of accepts.
    acceptor.async_accept(asio::make_strand(context), [this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        std::make_shared<Session>(*this, std::move(socket))->Begin();
        Accept();
    });
}

}  // namespace zarv
