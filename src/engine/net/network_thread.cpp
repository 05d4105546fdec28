/*
 * Runs one Boost.Asio context on a thread of its own, and prepares what a connection needs before
 * it goes there: a parsed address and a TLS client context. The extra authorities' file name is a
 * shared string without a lock, so `ParseUrl` copies it into the `Url` on the calling thread, and
 * `MakeClientTls` takes it as an argument instead of reading the shared one. A name set later
 * therefore reaches only addresses parsed after it.
 */
#include "engine/net/network_thread.h"

#include <stdexcept>

#include "engine/core/static.h"
#include "engine/net/http_client.h"

namespace zarv {

namespace {

Static<std::string> extraAuthorities;

}  // namespace

void NetworkTrust::SetExtraAuthorities(std::string pemFile) {
    *extraAuthorities = std::move(pemFile);
}

const std::string& NetworkTrust::ExtraAuthorities() {
    return *extraAuthorities;
}

namespace net {

// The work guard keeps `run()` from returning while no connection has anything to do.
NetworkThread::NetworkThread()
    : work(std::make_unique<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>(
          context.get_executor())),
      thread([this] { context.run(); }) {}

NetworkThread::~NetworkThread() {
    // Without the guard `run()` could still wait for open connections; `stop()` makes it return
    // regardless, so the join can finish.
    work.reset();
    context.stop();
    thread.join();
}

boost::asio::io_context& NetworkThread::Context() {
    // Lives as long as the process, not the application: a connection that a test or a host still holds after a
    // shutdown must find its context when it goes.
    static NetworkThread thread;
    return thread.context;
}

std::shared_ptr<boost::asio::ssl::context> MakeClientTls(const std::string& extraAuthorities) {
    auto tls = std::make_shared<boost::asio::ssl::context>(boost::asio::ssl::context::tls_client);
    tls->set_default_verify_paths();
    if (!extraAuthorities.empty()) tls->load_verify_file(extraAuthorities);
    tls->set_verify_mode(boost::asio::ssl::verify_peer);
    return tls;
}

Url ParseUrl(std::string_view text) {
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) throw std::invalid_argument(fmt::format("No scheme in \"{}\"", text));
    const std::string_view scheme = text.substr(0, schemeEnd);
    Url url;
    url.secure = scheme == "https" || scheme == "wss";
    url.extraAuthorities = NetworkTrust::ExtraAuthorities();
    if (!url.secure && scheme != "http" && scheme != "ws")
        throw std::invalid_argument(fmt::format("Unknown scheme in \"{}\"", text));
    std::string_view rest = text.substr(schemeEnd + 3);
    // A query may follow the host directly: "host:8080?a=1" gives host "host", port "8080" and
    // target "/?a=1".
    const auto pathStart = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, pathStart);
    url.target = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
    if (url.target.front() == '?') url.target.insert(0, "/");
    const auto colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
        url.port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    url.host = authority;
    if (url.host.empty()) throw std::invalid_argument(fmt::format("No host in \"{}\"", text));
    // A bare colon, as in "host:", also ends up here.
    if (url.port.empty()) url.port = url.secure ? "443" : "80";
    return url;
}

}  // namespace net
}  // namespace zarv
