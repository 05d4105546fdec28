/*
 * Carries one websocket over a plain or a TLS stream, with the work split between two threads.
 * Calls from the main loop are posted to a strand, where the stream, the write queue and the read
 * buffer are used; outcomes return through a `Pending` that the waiting task polls, and messages
 * through an inbox under a mutex. Opening runs through `Open`, `Secure` and `Upgrade`, each
 * started when the step before completes, and then `Read` repeats itself until an error leads to
 * `Ended`. Completion handlers hold a shared pointer to the connection, which keeps it alive while
 * an operation is outstanding.
 */
#pragma once

// The connection itself, for the two files that make it over a plain and over a secure stream: each kind of stream
// instantiates the whole of the network library's websocket, and apart they build in half the memory.
#include "engine/net/web_socket.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/net/network_thread.h"

namespace zarv::websocket_connection {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr auto kHandshakeLimit = std::chrono::seconds(30);
/// On the wall clock, and only for a connection that nobody watches: its user keeps its own, shorter limit.
constexpr auto kIdleLimit = std::chrono::seconds(60);

/// A result the network's thread leaves for the main loop.
template <class T>
struct Pending {
    std::mutex lock;
    std::atomic<bool> done = false;
    T value{};

    void Finish(T result) {
        {
            std::scoped_lock hold(lock);
            value = std::move(result);
        }
        // Set after the value is stored, so a waiter that sees it finds the whole result.
        done = true;
    }

    // The shared pointer lives in the coroutine's frame, so the result outlasts whichever side
    // lets go first. The value is moved out: wait once for each `Pending`.
    Task<T> Wait(std::shared_ptr<Pending> self) {
        co_await Until([self] { return self->done.load(); });
        std::scoped_lock hold(self->lock);
        co_return std::move(self->value);
    }
};

template <class T>
Task<T> Await(std::shared_ptr<Pending<T>> pending) {
    return pending->Wait(pending);
}

template <class Stream>
class Connection final : public WebSocketConnection, public std::enable_shared_from_this<Connection<Stream>> {
public:
    // The strand runs handlers one at a time and in the order posted, so the stream and the queue
    // need no lock.
    Connection() : strand(asio::make_strand(net::NetworkThread::Context())) {}

    ~Connection() override {
        // The network's thread holds the connection while it works on it; the last owner may be either side.
    }

    // Parses on the calling thread, because `ParseUrl` reads the extra authorities there. A bad
    // address completes at once and posts nothing.
    Task<std::optional<std::string>> Connect(std::string url, Headers headers) override {
        auto result = std::make_shared<Pending<std::optional<std::string>>>();
        net::Url address;
        try {
            address = net::ParseUrl(url);
            if (address.secure != std::is_same_v<Stream, SecureStream>) throw std::invalid_argument("wrong scheme");
        } catch (const std::exception& error) {
            return Completed<std::optional<std::string>>(std::string(error.what()));
        }
        asio::post(strand, [self = this->shared_from_this(), address, headers = std::move(headers), result]() mutable {
            self->Open(std::move(address), std::move(headers), result);
        });
        return Await(result);
    }

    std::optional<WebSocketEvent> TryReceive() override {
        std::optional<WebSocketEvent> event;
        std::uint64_t dropped = 0;
        {
            // The drop count is copied out under the lock, so that the warning below is logged
            // without holding up `Deliver`.
            std::scoped_lock hold(inboxLock);
            dropped = backlog.dropped;
            if (!inbox.empty()) {
                event = std::move(inbox.front());
                inbox.pop_front();
                // Read from the event, as the queue's front is already gone; it takes off exactly
                // what `Deliver` added.
                inboxBytes -= event->data.size();
                backlog.held = inbox.size();
            }
        }
        if (dropped > 0 && !warnedOfDrops) {
            warnedOfDrops = true;
            Log::Warning(
                "A websocket's server sends faster than the game reads: past {} messages or {} MB held, "
                "the newest are let go",
                kInboxMessages, kInboxBytes >> 20);
        }
        return event;
    }

    WebSocketBacklog Backlog() const override {
        std::scoped_lock hold(inboxLock);
        return backlog;
    }

    std::uint64_t FramesHeard() const override { return heard; }

    void Ping() override {
        asio::post(strand, [self = this->shared_from_this()] {
            // Checked on the strand, since the state may change between the call and its turn.
            // `pinging` clears once the ping is written, not when the pong comes: the stream
            // allows only one ping under way.
            if (!self->open || self->pinging || self->closing) return;
            self->pinging = true;
            self->stream->async_ping({}, [self](beast::error_code) { self->pinging = false; });
        });
    }

    Task<std::optional<std::string>> SendText(std::string text) override {
        auto result = std::make_shared<Pending<std::optional<std::string>>>();
        asio::post(strand, [self = this->shared_from_this(), text = std::move(text), result]() mutable {
            self->writes.push_back({std::move(text), result});
            // A message stays at the front while it is being written, so a size of 1 means that no
            // write is running. Otherwise the handler of the running write gets to this one.
            if (self->writes.size() == 1) self->WriteNext();
        });
        return Await(result);
    }

    Task<std::optional<std::string>> Close(int code, std::string reason) override {
        auto result = std::make_shared<Pending<std::optional<std::string>>>();
        asio::post(strand, [self = this->shared_from_this(), code, reason = std::move(reason), result] {
            // A connection that never opened, or has already ended, closes with success.
            if (!self->stream || !self->stream->is_open()) return result->Finish(std::nullopt);
            self->closing = true;
            websocket::close_reason why(static_cast<websocket::close_code>(code), reason);
            self->stream->async_close(why, [self, result](beast::error_code error) {
                result->Finish(error ? std::optional(error.message()) : std::nullopt);
            });
        });
        return Await(result);
    }

    void Abort() override {
        // The flags change on the calling thread, so `IsOpen` is false as soon as this returns,
        // while the socket closes later on the strand. Closing it fails the outstanding read,
        // which leads to `Ended`.
        if (open.exchange(false)) closed = true;
        asio::post(strand, [self = this->shared_from_this()] {
            if (!self->stream) return;
            beast::error_code ignored;
            beast::get_lowest_layer(*self->stream).socket().close(ignored);
        });
    }

    bool IsOpen() const override { return open; }
    bool IsClosed() const override { return closed; }

private:
    using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    struct Write {
        std::string text;
        std::shared_ptr<Pending<std::optional<std::string>>> result;
    };

    /// Keeps the event for the main loop; a message past the bound is let go, the connection's end never.
    void Deliver(WebSocketEvent event) {
        const bool message = event.kind == WebSocketEvent::Kind::Text || event.kind == WebSocketEvent::Kind::Binary;
        std::scoped_lock hold(inboxLock);
        // The bounds are tested with the new message included: with 10 bytes of room left, a
        // message of 10 is kept and one of 11 is let go, yet a shorter one after it may still fit.
        if (message && (inbox.size() >= kInboxMessages || inboxBytes + event.data.size() > kInboxBytes)) {
            ++backlog.dropped;
            return;
        }
        // An ending event is added whatever is held, so it may take the inbox past its bounds.
        inboxBytes += event.data.size();
        inbox.push_back(std::move(event));
        backlog.held = inbox.size();
        backlog.mostHeld = std::max(backlog.mostHeld, backlog.held);
    }

    void Open(net::Url address, Headers headers, std::shared_ptr<Pending<std::optional<std::string>>> result) {
        try {
            if constexpr (std::is_same_v<Stream, SecureStream>) {
                // Throws when the PEM file cannot be loaded; the text then becomes the result of
                // `Connect`.
                tls = net::MakeClientTls(address.extraAuthorities);
                stream.emplace(strand, *tls);
            } else {
                stream.emplace(strand);
            }
        } catch (const std::exception& error) {
            return result->Finish(std::string(error.what()));
        }
        stream->read_message_max(kMessageBytes);
        // The stream is the connection's own, so the callback never outlives it.
        stream->control_callback([this](websocket::frame_type, beast::string_view) { ++heard; });
        // `set` replaces a field of the same name, so of two equal names the later value is sent.
        stream->set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
            for (const auto& [name, value] : headers) request.set(name, value);
        }));
        // The handler keeps the resolver alive; destroying it would cancel the lookup.
        auto resolver = std::make_shared<tcp::resolver>(strand);
        resolver->async_resolve(
            address.host, address.port,
            [self = this->shared_from_this(), resolver, address, result](beast::error_code error, auto found) {
                if (error) return self->FailOpen("Cannot resolve the host", error, result);
                // One deadline for connecting, the TLS handshake and the upgrade together: it is
                // not renewed between them. The name lookup comes before it and is not covered.
                beast::get_lowest_layer(*self->stream).expires_after(kHandshakeLimit);
                beast::get_lowest_layer(*self->stream)
                    .async_connect(found, [self, address, result](beast::error_code error, auto) {
                        if (error) return self->FailOpen("Cannot connect", error, result);
                        self->Secure(address, result);
                    });
            });
    }

    void Secure(const net::Url& address, std::shared_ptr<Pending<std::optional<std::string>>> result) {
        if constexpr (std::is_same_v<Stream, SecureStream>) {
            auto& layer = stream->next_layer();
            // Names the host in the TLS greeting, so that a server with several hosts can pick the
            // right certificate.
            SSL_set_tlsext_host_name(layer.native_handle(), address.host.c_str());
            // Checking the chain shows only that a known authority signed the certificate; this
            // also requires it to be issued for this host.
            layer.set_verify_callback(asio::ssl::host_name_verification(address.host));
            layer.async_handshake(asio::ssl::stream_base::client,
                                  [self = this->shared_from_this(), address, result](beast::error_code error) {
                                      if (error) return self->FailOpen("Secure connection failed", error, result);
                                      self->Upgrade(address, result);
                                  });
        } else {
            Upgrade(address, result);
        }
    }

    void Upgrade(const net::Url& address, std::shared_ptr<Pending<std::optional<std::string>>> result) {
        stream->async_handshake(
            address.host + ":" + address.port, address.target,
            [self = this->shared_from_this(), result](beast::error_code error) {
                if (error) return self->FailOpen("The server refused the websocket", error, result);
                // The opening deadline must go before reading starts, or it would cut a healthy
                // connection after 30 seconds. The websocket's own timeouts take over.
                beast::get_lowest_layer(*self->stream).expires_never();
                // Pings a silent connection, and gives up on one that stays silent after that.
                self->stream->set_option(websocket::stream_base::timeout{
                    .handshake_timeout = kHandshakeLimit, .idle_timeout = kIdleLimit, .keep_alive_pings = true});
                // Set before the result is finished, so the task that resumes finds the connection
                // open and can send at once.
                self->open = true;
                result->Finish(std::nullopt);
                self->Read();
            });
    }

    void FailOpen(std::string_view what, beast::error_code error,
                  const std::shared_ptr<Pending<std::optional<std::string>>>& result) {
        // A failed opening also reads as closed. It puts no event in the inbox; the result alone
        // tells of it.
        closed = true;
        result->Finish(fmt::format("{}: {}", what, error.message()));
    }

    void Read() {
        // The next read starts only after this message is delivered, which keeps the inbox in the
        // order of arrival.
        stream->async_read(buffer, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->Ended(error);
            WebSocketEvent event;
            event.kind = self->stream->got_text() ? WebSocketEvent::Kind::Text : WebSocketEvent::Kind::Binary;
            event.data = beast::buffers_to_string(self->buffer.data());
            // Without this the next message would be appended to this one.
            self->buffer.consume(self->buffer.size());
            // Counted before `Deliver`, so a message that is let go still shows that the server is
            // alive.
            ++self->heard;
            self->Deliver(std::move(event));
            self->Read();
        });
    }

    // The flags change before the last event is in the inbox, and earlier messages may still wait
    // there. `IsClosed` therefore does not mean that there is nothing left to receive.
    void Ended(beast::error_code error) {
        open = false;
        closed = true;
        WebSocketEvent event;
        if (error == websocket::error::closed) {
            event.kind = WebSocketEvent::Kind::Closed;
            const websocket::close_reason& why = stream->reason();
            event.closeCode = static_cast<int>(why.code);
            event.data = std::string(why.reason.data(), why.reason.size());
        } else {
            // The kind stays at its default, `Failed`.
            event.data = error.message();
        }
        Deliver(std::move(event));
        // The queue is emptied before the results are finished, so a write handler that runs later
        // finds nothing and no result is finished twice.
        for (Write& write : std::exchange(writes, {})) write.result->Finish("The connection has ended");
    }

    void WriteNext() {
        if (writes.empty()) return;
        // Nothing is kept for later: a text sent before the opening completes fails here, with all
        // others queued.
        if (!open) {
            for (Write& write : std::exchange(writes, {})) write.result->Finish("The connection is not open");
            return;
        }
        stream->text(true);
        // The write refers to the text without copying it; a deque leaves its front in place while
        // `SendText` adds more behind.
        stream->async_write(asio::buffer(writes.front().text),
                            [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                // `Ended` has already answered for this write.
                                if (self->writes.empty()) return;
                                Write done = std::move(self->writes.front());
                                self->writes.pop_front();
                                done.result->Finish(error ? std::optional(error.message()) : std::nullopt);
                                // Goes on after a failed write too, so that each queued text gets
                                // its own outcome.
                                self->WriteNext();
                            });
    }

    asio::strand<asio::io_context::executor_type> strand;
    // Declared before the stream that uses it, so it is destroyed after it.
    std::shared_ptr<asio::ssl::context> tls;
    std::optional<Stream> stream;
    beast::flat_buffer buffer;
    std::deque<Write> writes;
    // Atomic, as the main loop reads these three without going through the strand.
    std::atomic<bool> open = false;
    std::atomic<bool> closed = false;
    std::atomic<std::uint64_t> heard = 0;
    /// On the network's thread: a ping of ours on its way, and the closing handshake begun; either keeps a ping back.
    bool pinging = false;
    bool closing = false;
    // Guards the inbox, its byte count and the backlog; mutable so that `Backlog` can lock it
    // while const.
    mutable std::mutex inboxLock;
    std::deque<WebSocketEvent> inbox;
    std::size_t inboxBytes = 0;
    WebSocketBacklog backlog;
    /// On the main loop.
    bool warnedOfDrops = false;
};

}  // namespace zarv::websocket_connection
