/*
 * Points the social client at a test server and waits for its answers by running frames under a
 * real-time bound. Await steps the engine by zero time, or hands over to AwaitTicking once
 * `ticking` is set. RestartClient installs the server's settings again after the restart, and the
 * signed-in fixture also starts the client and keeps its player's id.
 */
#include "support/social_test.h"

#include <chrono>
#include <thread>

#include "game/social/chat/jwt_helper.h"
#include "game/social/core/generic_response_ops.h"
#include "game/social/core/social.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

SocialTest::SocialTest() {
    PublisherServices::Install(server.Settings());
}

SignedInSocialTest::SignedInSocialTest() {
    bool started = false;
    Social::Instance().OnInitializeCallback = [&] { started = true; };
    Social::Instance().Init(SocialConfig());
    EXPECT_TRUE(Await([&] { return started; }));
    // The callback refers to the local `started`, so it must be gone before this constructor
    // returns.
    Social::Instance().OnInitializeCallback = nullptr;
    self = Social::Instance().GetPlayer()->socialId;
}

void SocialTest::RestartClient() {
    Restart();
    PublisherServices::Install(server.Settings());
}

bool SocialTest::AwaitTicking(const std::function<bool()>& condition) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the bound, so one that already holds succeeds without running
    // a frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > bound) return false;
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool SocialTest::Await(const std::function<bool()>& condition) {
    if (ticking) return AwaitTicking(condition);
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > bound) return false;
        app->Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string SocialTest::ChatAddress() {
    const std::string token = JwtHelper::GenerateJwtToken("user", SocialTestServer::kGameId, SocialTestServer::kSecret);
    return GenericResponseOps::Endpoints().ChatEp + "?social_id=social-1&token=" + token;
}

void SocialTest::SetRemote(const std::string& json) {
    auto config = std::make_shared<LocalRemoteConfig>();
    config->Merge(json, "test");
    PublisherServices::Install(config);
}

}  // namespace zarv
