#pragma once

// Only for the network's own source files: it brings in the transport's headers.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace zarv::net {

/// The one thread on which every connection of the game lives. It starts with the first request and stops when the
/// process ends.
class NetworkThread {
public:
    NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    ~NetworkThread();

    static boost::asio::io_context& Context();

private:
    boost::asio::io_context context;
    std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::thread thread;
};

/// A client context that checks the server's certificate against the system's authorities and those of the PEM
/// file, when one is named. The caller reads the file's name on the main thread.
std::shared_ptr<boost::asio::ssl::context> MakeClientTls(const std::string& extraAuthorities);

struct Url {
    bool secure = false;
    /// The extra authorities' PEM file, as the main thread knew it when the request was made.
    std::string extraAuthorities;
    std::string host;
    std::string port;
    /// The path and query, "/" at least.
    std::string target;
};

/// Understands http, https, ws and wss addresses. Throws `std::invalid_argument` for anything else. Call it on the
/// main thread: it also takes the extra authorities that connections trust.
Url ParseUrl(std::string_view text);

}  // namespace zarv::net
