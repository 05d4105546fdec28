#pragma once

#include <functional>

#include "engine/async/task.h"

#include "support/engine_test.h"
#include "support/social_test_server.h"

namespace zarv {

/// The real engine with the social client pointed at a test server of its own.
class SocialTest : public EngineTest {
protected:
    SocialTest();

    /// Quits, starts again on the same data folder, and points the client at the server again.
    void RestartClient();
    /// Runs the engine, letting the network's thread work between frames, until the condition holds. The frames take
    /// no time, so that the game's clock (its timeouts, polls and retries) stays where the test put it however slowly
    /// the machine answers. The bound is one of real time, only so that a broken test ends.
    [[nodiscard]] bool Await(const std::function<bool()>& condition);
    /// As Await, but each frame moves the game's clock on by a frame: for waits on what the clock brings, a retry's
    /// pause or a timeout.
    [[nodiscard]] bool AwaitTicking(const std::function<bool()>& condition);
    /// Makes every wait of this test an AwaitTicking: for a test whose client runs on its own clock throughout.
    void TickWhileAwaiting() { ticking = true; }
    /// Sets remote values for this run.
    void SetRemote(const std::string& json);
    /// The chat's address for the player "social-1", with a token the server takes.
    static std::string ChatAddress();

    /// Runs frames until the task is done, and gives its result or throws its failure.
    template <class T>
    T Finish(Task<T> task) {
        EXPECT_TRUE(Await([&] { return task.IsDone(); }));
        return task.Result();
    }

    SocialTestServer server;

private:
    bool ticking = false;
};

/// The social client started against its server, as a host would start it, with the player the server gave it.
class SignedInSocialTest : public SocialTest {
protected:
    SignedInSocialTest();

    std::string self;
};

}  // namespace zarv
