#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zarv {

/// A session bus of the test's own, with a desktop notification service on it that only notes what it is asked to
/// show. While it lives, the game's notifications go to it.
class NotificationServer {
public:
    struct Shown {
        std::string title;
        std::string text;
    };

    NotificationServer();
    NotificationServer(const NotificationServer&) = delete;
    ~NotificationServer();

    std::vector<Shown> TakeShown();

private:
    void Serve(std::string address);

    int busPid = 0;
    std::string previousAddress;
    std::atomic<bool> stop = false;
    std::atomic<bool> ready = false;
    std::mutex mutex;
    std::vector<Shown> shown;
    std::thread thread;
};

}  // namespace zarv
