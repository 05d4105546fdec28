#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"

namespace zarv {

/// One request over HTTP or HTTPS. A `timeoutSeconds` of 0 or less asks for no limit of the caller's own, and
/// leaves the request to the network's longest wait, `kLongestWaitSeconds`: a server that never answers must not
/// hold a request for good.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// Sent in this order, after the host.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int timeoutSeconds = 0;

    static constexpr int kLongestWaitSeconds = 120;
};

struct HttpResponse {
    /// 0 when the request failed before an answer came.
    int status = 0;
    std::string body;
    /// Why no answer came: connecting, the certificate, a time limit, or a connection dropped mid-answer.
    std::string transportError;

    bool IsTransportError() const { return !transportError.empty(); }
    bool IsHttpError() const { return !IsTransportError() && status >= 400; }
};

/// HTTP on the network's own thread. The task that sends waits on the main loop, and resumes there, at the first
/// update after the answer has come.
class HttpClient {
public:
    /// Never throws for the outcome of the request: a failure is a `transportError`.
    static Task<HttpResponse> Send(HttpRequest request);
};

/// How the network's thread checks servers. By default it trusts the system's certificate authorities; a file of
/// PEM certificates set here is trusted besides them.
class NetworkTrust {
public:
    static void SetExtraAuthorities(std::string pemFile);
    static const std::string& ExtraAuthorities();
};

}  // namespace zarv
