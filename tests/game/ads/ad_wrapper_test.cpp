#include "game/ads/vn_advertisement_manager.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/publisher_services.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

/// Plays whatever it is given, and lets the test watch it through or close it early.
struct Screen : AdScreen {
    AdScreenAnswers answers;
    bool Play(const AdShowing&, AdScreenAnswers newAnswers) override {
        answers = std::move(newAnswers);
        return true;
    }
    bool IsPlaying() const { return static_cast<bool>(answers.closed); }
    void Watch() { std::exchange(answers, {}).finished(); }
    void Close() {
        const AdScreenAnswers done = std::exchange(answers, {});
        done.closed();
    }
    void WatchAndClose() {
        const AdScreenAnswers done = std::exchange(answers, {});
        done.finished();
        done.closed();
    }
};

/// Keeps the names of the events sent.
struct Events : AnalyticsService {
    std::vector<std::string> names;
    void SendEvent(std::string_view name, int, const EventParams&) override { names.emplace_back(name); }
    void SendTransaction(std::string_view, int, std::int64_t, std::int64_t, std::string_view) override {}
    void LevelStarted(int, std::string_view) override {}
    void LevelCompleted(int, std::string_view) override {}
    long Count(std::string_view name) const { return std::ranges::count(names, name); }
};

constexpr std::string_view kWrapper = R"({ "name": "Ads", "components": { "VNAdvertisementManager": { "units": {
    "AppKey": "key", "InterstitialAdUnitAndroid": "inter", "RewardedAdUnitAndroid": "video" } } } })";

class AdWrapperTest : public EngineTest {
protected:
    VNAdvertisementManager& Start(LocalAdNetworkSettings settings, std::string_view remote = "{}") {
        const auto config = std::make_shared<LocalRemoteConfig>();
        config->Merge(remote, "test");
        PublisherServices::Install(config);
        PublisherServices::Install(events);
        settings.loadSeconds = 0.5;
        settings.initializeSeconds = 0.2;
        auto network = std::make_shared<LocalAdNetwork>(settings);
        network->SetScreen(&screen);
        AdServices::Install(network);
        auto& wrapper = Spawn(std::string(kWrapper)).Require<VNAdvertisementManager>();
        wrapper.Init();
        wrapper.rewardedAdResultCallback = [this](VNRewardedAdResult result) { results.push_back(result); };
        for (auto* event : {&VNAdvertisementManager::OnVantorAdsRewardedVideoShownEvent,
                            &VNAdvertisementManager::OnVantorAdsRewardedVideoClosedEvent,
                            &VNAdvertisementManager::OnVantorAdsRewardedVideoFailedToPlayEvent}) {
            event->Add(&wrapper, [this, event] {
                rewardedEvents.emplace_back(
                    event == &VNAdvertisementManager::OnVantorAdsRewardedVideoShownEvent    ? "Shown"
                    : event == &VNAdvertisementManager::OnVantorAdsRewardedVideoClosedEvent ? "Closed"
                                                                                            : "FailedToPlay");
            });
        }
        VNAdvertisementManager::OnVantorAdsRewardedVideoReceivedRewardEvent.Add(
            &wrapper, [this](const std::string&) { rewardedEvents.emplace_back("ReceivedReward"); });
        return wrapper;
    }
    static LocalAdNetworkSettings Filling(double fill = 1) {
        LocalAdNetworkSettings settings;
        settings.fill = fill;
        return settings;
    }
    void ShowVideo(VNAdvertisementManager& wrapper) {
        ASSERT_TRUE(RunUntil([&] { return wrapper.IsRewardedVideoAvailable(); }));
        wrapper.ShowRewardedVideo(RewardedCategory::Other, RewardedSource::Shop, "timedPrize");
        Frames(1);
    }

    Screen screen;
    std::shared_ptr<Events> events = std::make_shared<Events>();
    std::vector<VNRewardedAdResult> results;
    std::vector<std::string> rewardedEvents;
};

TEST_F(AdWrapperTest, AVideoWatchedToItsEndFinishesAndOneClosedEarlyIsSkipped) {
    VNAdvertisementManager& wrapper = Start(Filling());
    EXPECT_FALSE(wrapper.IsMediationInitialized());
    log.TakeWarnings();
    ShowVideo(wrapper);
    screen.WatchAndClose();
    Frames(1);
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Finished));
    EXPECT_THAT(rewardedEvents, testing::ElementsAre("Shown", "ReceivedReward", "Closed"));

    ShowVideo(wrapper);
    screen.Close();
    Frames(1);
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Finished, VNRewardedAdResult::Skipped));
    EXPECT_EQ(events->Count("ad_placement_rewarded_ad_skipped"), 1);
    EXPECT_EQ(events->Count("ad_impression"), 2) << "an impression earns whether it pays a prize or not";
}

TEST_F(AdWrapperTest, GrantOnDismissPaysAVideoClosedEarly) {
    VNAdvertisementManager& wrapper = Start(Filling(), R"({"plarvok_rewarded_grant_on_dismiss_enabled": true})");
    log.TakeWarnings();
    ShowVideo(wrapper);
    screen.Close();
    Frames(1);
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Finished));
    EXPECT_THAT(rewardedEvents, testing::ElementsAre("Shown", "ReceivedReward", "Closed"));
}

TEST_F(AdWrapperTest, AVideoThatCannotPlayFailsAndAnotherIsLoaded) {
    LocalAdNetworkSettings settings = Filling();
    settings.showFailure = 1;
    VNAdvertisementManager& wrapper = Start(settings);
    log.TakeWarnings();
    ShowVideo(wrapper);
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Failed));
    EXPECT_THAT(rewardedEvents, testing::ElementsAre("FailedToPlay"));
    EXPECT_TRUE(RunUntil([&] { return wrapper.IsRewardedVideoAvailable(); }));
}

TEST_F(AdWrapperTest, UnfilledRequestsAreRetriedAfterTheConfiguredWaitsInTurn) {
    VNAdvertisementManager& wrapper = Start(Filling(0), R"({"retry_periods": "3, x,10"})");
    EXPECT_THAT(wrapper.RetryPeriods(), testing::ElementsAre(3, 0, 10));
    std::vector<double> failedAt;
    VNAdvertisementManager::OnVantorAdsInterstitialFailedEvent.Add(
        &wrapper, [&](const AdErrorRecord&) { failedAt.push_back(Time::Now(Clock::Real)); });
    Seconds(25);
    ASSERT_GE(failedAt.size(), 4);
    EXPECT_NEAR(failedAt[1] - failedAt[0], 3.5, 0.1);
    EXPECT_NEAR(failedAt[2] - failedAt[1], 0.5, 0.1);
    EXPECT_NEAR(failedAt[3] - failedAt[2], 10.5, 0.1);
}

TEST_F(AdWrapperTest, ASecondWrapperIsRemovedAndTheFirstGoesOn) {
    VNAdvertisementManager& wrapper = Start(Filling());
    Spawn(std::string(kWrapper));
    log.TakeWarnings();
    Frames(2);
    EXPECT_EQ(VNAdvertisementManager::Instance(), &wrapper);
    EXPECT_EQ(IAdWrapper::instance->Get(), static_cast<IAdWrapper*>(&wrapper));
    EXPECT_EQ(FindAllInScenes<VNAdvertisementManager>(Search::IncludeInactive).size(), 1);
    ShowVideo(wrapper);
    screen.WatchAndClose();
    Frames(1);
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Finished)) << "one wrapper answers, once";
}

TEST_F(AdWrapperTest, AHundredAdsWithRandomFillsEachEndOnce) {
    LocalAdNetworkSettings settings = Filling(0.5);
    settings.showFailure = 0.2;
    settings.seed = 11;
    VNAdvertisementManager& wrapper = Start(settings, R"({"retry_periods": "1"})");
    log.TakeWarnings();
    RandomStream choices(5);
    int interstitials = 0;
    VNAdvertisementManager::OnVantorAdsInterstitialDismissedEvent.Add(&wrapper, [&] { ++interstitials; });
    int shown = 0;
    for (int ad = 0; ad < 100; ++ad) {
        const bool rewarded = ad % 2 == 0;
        ASSERT_TRUE(
            RunUntil([&] { return rewarded ? wrapper.IsRewardedVideoAvailable() : wrapper.IsInterstitialReady(); }, 60))
            << "ad " << ad;
        if (rewarded) {
            wrapper.ShowRewardedVideo(RewardedCategory::Other, RewardedSource::Shop, "timedPrize");
        } else {
            wrapper.ShowInterstitial(InterstitialSource::InLevel);
        }
        Frames(1);
        if (!screen.IsPlaying()) continue;
        ++shown;
        if (choices.Value() < 0.5) {
            screen.WatchAndClose();
        } else {
            screen.Close();
        }
        Frames(1);
    }
    const auto count = [&](VNRewardedAdResult result) { return std::ranges::count(results, result); };
    EXPECT_EQ(results.size(), 50) << "every rewarded show ends in one result";
    EXPECT_GT(count(VNRewardedAdResult::Failed), 0);
    EXPECT_GT(count(VNRewardedAdResult::Finished), 0);
    EXPECT_GT(count(VNRewardedAdResult::Skipped), 0);
    EXPECT_EQ(shown, 100 - count(VNRewardedAdResult::Failed) - (50 - interstitials));
}

}  // namespace
}  // namespace zarv
