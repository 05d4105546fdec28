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
    /// Runs frames, letting the network's thread work between them, until the condition holds. The bound is one of
    /// real time, only so that a broken test ends.
    [[nodiscard]] bool Await(const std::function<bool()>& condition);
    /// As Await, but the frames it runs take no time: what polls on the clock stays where the test put it, however
    /// slowly the machine answers.
    [[nodiscard]] bool AwaitStill(const std::function<bool()>& condition);
    /// Sets remote values for this run.
    void SetRemote(const std::string& json);

    /// Runs frames until the task is done, and gives its result or throws its failure.
    template <class T>
    T Finish(Task<T> task) {
        EXPECT_TRUE(Await([&] { return task.IsDone(); }));
        return task.Result();
    }

    SocialTestServer server;
};

/// The social client started against its server, as a host would start it, with the player the server gave it.
class SignedInSocialTest : public SocialTest {
protected:
    SignedInSocialTest();

    std::string self;
};

}  // namespace zarv
