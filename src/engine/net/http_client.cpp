/*
 * Carries one HTTP or HTTPS request on the network's context while a coroutine waits for the
 * answer. Send reads the address and Start posts the work. An Exchange then resolves, connects,
 * secures the line if asked to, writes and reads, the handler of each step starting the next. The
 * two sides meet only in the Outcome, which is filled first and marked done after. A step that
 * fails ends the chain and leaves its reason in transportError.
 */
#include "engine/net/http_client.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <mutex>

#include "engine/async/wait.h"
#include "engine/net/network_thread.h"

namespace zarv {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

/// What the network's thread leaves for the main loop to pick up.
struct Outcome {
    std::mutex lock;
    std::atomic<bool> done = false;
    HttpResponse response;

    void Finish(HttpResponse answer) {
        {
            std::scoped_lock hold(lock);
            response = std::move(answer);
        }
        // Set last: Send takes the response as soon as it sees this, and would otherwise find it
        // still empty.
        done = true;
    }
};

// One exchange over a plain or a TLS stream, told apart at compile time. Each handler holds a
// shared pointer to it, so it lives as long as a step is pending and has to be made with
// make_shared.
template <class Stream>
class Exchange : public std::enable_shared_from_this<Exchange<Stream>> {
public:
    // Members are built in the order of their declaration, so tls reads the parameter url before
    // it is moved into the member. From then on the body has to use this->url.
    Exchange(net::Url url, HttpRequest request, std::shared_ptr<Outcome> outcome)
        : tls(url.secure ? net::MakeClientTls(url.extraAuthorities) : nullptr),
          stream(MakeStream(tls.get())),
          resolver(asio::make_strand(net::NetworkThread::Context())),
          url(std::move(url)),
          outcome(std::move(outcome)) {
        message.method_string(request.method);
        message.target(this->url.target);
        message.version(11);
        message.set(http::field::host, this->url.host);
        for (const auto& [name, value] : request.headers) message.insert(name, value);
        // The body goes in first, because prepare_payload works out the length header from it. An
        // empty POST thus announces a length of zero, while a GET without a body skips both.
        if (!request.body.empty() || request.method != "GET") {
            message.body() = std::move(request.body);
            message.prepare_payload();
        }
        // Zero or less asks for the longest wait, and anything above that is cut down to it.
        const int seconds = request.timeoutSeconds > 0
                                ? std::min(request.timeoutSeconds, HttpRequest::kLongestWaitSeconds)
                                : HttpRequest::kLongestWaitSeconds;
        deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    }

    void Begin() {
        resolver.async_resolve(
            url.host, url.port, [self = this->shared_from_this()](beast::error_code error, auto found) {
                if (error) return self->Fail("Cannot resolve the host", error);
                self->KeepToDeadline();
                beast::get_lowest_layer(self->stream).async_connect(found, [self](beast::error_code error, auto) {
                    if (error) return self->Fail("Cannot connect", error);
                    self->Secure();
                });
            });
    }

private:
    // Sets the same point in time before each step from connecting to reading, so the steps share
    // one allowance: if 4 of 10 seconds are gone after connecting, 6 are left for all the rest.
    void KeepToDeadline() { beast::get_lowest_layer(stream).expires_at(deadline); }

    void Secure() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            Write();
        } else {
            // The name travels in the first message of the handshake, where a server of many hosts
            // picks its certificate by it, so it is set before the handshake starts.
            if (!SSL_set_tlsext_host_name(stream.native_handle(), url.host.c_str()))
                return Fail("Cannot name the host",
                            beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
            // Matches the names in the certificate against the host, and is called during the
            // handshake.
            stream.set_verify_callback(asio::ssl::host_name_verification(url.host));
            KeepToDeadline();
            stream.async_handshake(asio::ssl::stream_base::client,
                                   [self = this->shared_from_this()](beast::error_code error) {
                                       if (error) return self->Fail("Secure connection failed", error);
                                       self->Write();
                                   });
        }
    }

    void Write() {
        KeepToDeadline();
        http::async_write(stream, message, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->Fail("Cannot send the request", error);
            self->Read();
        });
    }

    void Read() {
        KeepToDeadline();
        // A longer body makes the read fail, and the caller gets an error with no part of the
        // body.
        parser.body_limit(kBodyLimit);
        http::async_read(stream, buffer, parser,
                         [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                             if (error) return self->Fail("No complete answer", error);
                             HttpResponse response;
                             // An error status such as 404 is still an answer, and leaves
                             // transportError alone.
                             response.status = static_cast<int>(self->parser.get().result_int());
                             response.body = std::move(self->parser.get().body());
                             // Finished before closing, so that the caller does not wait for the
                             // close handshake, which may take up to a second.
                             self->outcome->Finish(std::move(response));
                             self->Close();
                         });
    }

    void Close() {
        beast::error_code ignored;
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        } else {
            // The answer is in: the close handshake is a courtesy, and a server that skips it changes nothing.
            beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(1));
            // The handler does nothing, but its pointer keeps the stream alive until the shutdown
            // has ended.
            stream.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
        }
    }

    // Starts no further step, so the exchange goes away with the last handler that holds it, and
    // its socket with it.
    void Fail(std::string_view what, beast::error_code error) {
        HttpResponse response;
        response.transportError = error == beast::error::timeout ? fmt::format("{}: the time limit was reached", what)
                                                                 : fmt::format("{}: {}", what, error.message());
        outcome->Finish(std::move(response));
    }

    /// Far above any answer of the services the game talks to, and low enough that a hostile answer, once read and
    /// parsed, stays within a phone's memory.
    static constexpr std::uint64_t kBodyLimit = 8ull << 20;

    // Static, because it runs while the members are still being built. The strand keeps the
    // stream's handlers from running at the same time. The context is only dereferenced for a TLS
    // stream, which Start chooses just when the address is secure and tls is therefore made.
    static Stream MakeStream(asio::ssl::context* secure) {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            return Stream(asio::make_strand(net::NetworkThread::Context()));
        } else {
            return Stream(asio::make_strand(net::NetworkThread::Context()), *secure);
        }
    }

    /// Outlives the stream that uses it.
    std::shared_ptr<asio::ssl::context> tls;
    Stream stream;
    tcp::resolver resolver;
    net::Url url;
    std::shared_ptr<Outcome> outcome;
    std::chrono::steady_clock::time_point deadline;
    http::request<http::string_body> message;
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
};

void Start(net::Url url, HttpRequest request, std::shared_ptr<Outcome> outcome) {
    asio::post(net::NetworkThread::Context(), [url = std::move(url), request = std::move(request), outcome]() mutable {
        // An exception leaving a posted handler would surface in whoever runs the context, and
        // Send would wait for an outcome that never comes.
        try {
            if (url.secure) {
                using Secure = Exchange<beast::ssl_stream<beast::tcp_stream>>;
                std::make_shared<Secure>(std::move(url), std::move(request), outcome)->Begin();
            } else {
                using Plain = Exchange<beast::tcp_stream>;
                std::make_shared<Plain>(std::move(url), std::move(request), outcome)->Begin();
            }
        } catch (const std::exception& error) {
            outcome->Finish({.transportError = fmt::format("Cannot start the request: {}", error.what())});
        }
    });
}

}  // namespace

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    // Shared with the exchange, which can then still write its answer if this coroutine is gone by
    // that time.
    auto outcome = std::make_shared<Outcome>();
    try {
        // The address is read before the request moves: the order of a call's arguments is not fixed.
        auto url = net::ParseUrl(request.url);
        Start(std::move(url), std::move(request), outcome);
    } catch (const std::exception& error) {
        // Nothing was posted for a bad address, so there is nothing to wait for.
        co_return HttpResponse{.transportError = error.what()};
    }
    co_await Until([outcome] { return outcome->done.load(); });
    std::scoped_lock hold(outcome->lock);
    co_return std::move(outcome->response);
}

}  // namespace zarv
