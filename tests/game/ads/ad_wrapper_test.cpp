/*
 * Drives the ad wrapper, VNAdvertisementManager, through whole ad lives against a simulated
 * network. Start installs the remote config, the event recorder and the network, then spawns and
 * initializes the wrapper. From there a test runs frames or seconds of engine time, asks for an
 * ad, and ends it through the fake screen, which holds the callbacks of the showing until the test
 * calls them. What came of it is read from the results, the rewarded events and the analytics
 * records. Restart followed by another Start gives a second run that shares only what was stored.
 */
#include "game/ads/vn_advertisement_manager.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/field_type.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/ads/quillmor_ads_manager.h"
#include "game/app/ads/ltv_manager.h"
#include "game/app/ads/vantor_quillmor_manager.h"
#include "platform/ads/ad_privacy.h"
#include "platform/ads/ad_services.h"
#include "platform/ads/local_header_bidding.h"
#include "platform/publisher/analytics_sdk.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"
#include "platform/publisher/storage_service.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

/// Plays whatever it is given, and lets the test watch it through or close it early.
struct Screen : AdScreen {
    // Callbacks of the showing in progress. They are emptied when the showing ends, so a set
    // closed callback is what marks the screen as playing.
    AdScreenAnswers answers;
    bool Play(const AdShowing&, AdScreenAnswers newAnswers) override {
        answers = std::move(newAnswers);
        return true;
    }
    bool IsPlaying() const { return static_cast<bool>(answers.closed); }
    void Watch() { std::exchange(answers, {}).finished(); }
    void Close() {
        // The callbacks are moved out before one is called, so a showing started from inside the
        // callback stores its own without being wiped here. Something must be playing: with
        // nothing to call, std::function throws.
        const AdScreenAnswers done = std::exchange(answers, {});
        done.closed();
    }
    void WatchAndClose() {
        const AdScreenAnswers done = std::exchange(answers, {});
        // The order matters: finished says the ad was watched to its end and has to come before
        // closed. Close sends closed alone, which is how a test plays an ad that was broken off.
        done.finished();
        done.closed();
    }
};

/// Shows a banner whenever it is asked, and lets the test touch it.
struct Strip : BannerScreen {
    // Set while a banner is up and null once it is hidden, so a test can both touch the banner
    // through it and tell whether one is showing.
    std::function<void()> clicked;
    int shows = 0;
    bool ShowBanner(const AdShowing&, std::string_view, std::function<void()> newClicked) override {
        clicked = std::move(newClicked);
        ++shows;
        return true;
    }
    void HideBanner() override { clicked = nullptr; }
};

/// Keeps the names of the events sent, and the parameters of each.
struct Events : AnalyticsService {
    // Runs parallel to params: the event at an index has its parameters at the same index there,
    // so both must be appended together.
    std::vector<std::string> names;
    std::vector<EventParams> params;
    void SendEvent(std::string_view name, int, const EventParams& sent) override {
        names.emplace_back(name);
        params.push_back(sent);
    }
    /// The parameters of each event of that name, as "key=value".
    std::vector<std::string> Of(std::string_view name) const {
        std::vector<std::string> found;
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (names[index] != name) continue;
            std::string text;
            for (const auto& [key, value] : params[index].Entries()) {
                // The visitor formats whichever type the parameter holds, and a space goes before
                // each pair but the first. A text and a number come out as "source=shop
                // result=-1", for example.
                text += fmt::format("{}{}={}", text.empty() ? "" : " ", key,
                                    std::visit([](const auto& item) { return fmt::format("{}", item); }, value));
            }
            found.push_back(text);
        }
        return found;
    }
    /// The record of the last ad event of that name, or null.
    Json Record(std::string_view name) const {
        // Counts down from the end so that the newest event wins. Testing before decrementing lets
        // the unsigned index stop at zero without wrapping round.
        for (std::size_t index = names.size(); index-- > 0;) {
            // Ad events carry their whole record as JSON text in the first parameter. One without
            // parameters has no record and is passed over in favour of an older one.
            if (names[index] != name || params[index].Entries().empty()) continue;
            return Json::parse(std::get<std::string>(params[index].Entries().front().value));
        }
        return nullptr;
    }
    void TrackAdRevenue(const AdRevenueReport& report) override { revenues.push_back(report); }
    /// An extra of the last revenue reported, or empty.
    std::string Extra(std::string_view key) const {
        // No revenue at all and a missing key both give an empty text, so an expectation of a
        // non-empty value also proves that the extra was sent.
        if (revenues.empty()) return {};
        for (const auto& [name, value] : revenues.back().extras) {
            if (name == key) return value;
        }
        return {};
    }
    void SendTransaction(std::string_view, int, std::int64_t, std::int64_t, std::string_view) override {}
    void LevelStarted(int, std::string_view) override {}
    void LevelCompleted(int, std::string_view) override {}
    long Count(std::string_view name) const { return std::ranges::count(names, name); }

    std::vector<AdRevenueReport> revenues;
};

/// Analytics that starts, and tells its instance id, only when the test says so, and on a thread of its own as
/// a real SDK may.
struct Analytics : AnalyticsSdkAdapter {
    // Kept from Initialize until the test calls Start, which leaves the SDK in the state between
    // being asked to start and having started for as long as a test wants.
    std::function<void()> initialized;
    int starts = 0;
    bool collecting = false;
    // Empty until the wrapper passes a choice on, which keeps "was told no" apart from "was told
    // nothing".
    std::optional<bool> consent;
    std::string crashUserId, instanceId = "instance-7";
    void Initialize(std::function<void()> done) override {
        ++starts;
        initialized = std::move(done);
    }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void GetInstanceId(std::function<void(std::string)> answer) override {
        // The thread is joined at once, so the captured references stay valid and the answer has
        // been given when this returns. It still arrives on a foreign thread, which is what the
        // wrapper has to cope with; tests run frames afterwards to let its effects appear.
        std::thread([&] { answer(instanceId); }).join();
    }
    void SetConsent(bool granted) override { consent = granted; }
    void SetCrashUserId(std::string id) override { crashUserId = std::move(id); }
    void Start() const {
        // Initialize must have come first: the empty callback would throw inside the new thread
        // and end the process.
        std::thread([this] { initialized(); }).join();
    }
};

/// Attribution that knows the device only once the test tells it, and answers on a thread of its own.
struct Attribution : AttributionAdapter {
    std::string known;
    // Requests still waiting for an id. They pile up here until Know answers them together.
    std::vector<std::function<void(std::string)>> asked;
    void GetDeviceId(std::function<void(std::string)> answer) override {
        asked.push_back(std::move(answer));
        // A request made when the id is known is answered before this returns, yet still from
        // another thread.
        if (!known.empty()) Know(known);
    }
    void Know(const std::string& id) {
        known = id;
        std::thread([&] {
            // The list is swapped for an empty one before the answers go out, so each request is
            // answered once and a request made from inside an answer lands in the new list.
            for (auto& answer : std::exchange(asked, {})) answer(id);
        }).join();
    }
};

// The unit names "inter", "video" and "strip" are the keys by which the tests give single units
// their own eCPM or fill rate in the network settings.
constexpr std::string_view kWrapper = R"({ "name": "Ads", "components": { "VNAdvertisementManager": { "units": {
    "AppKey": "key", "InterstitialAdUnitAndroid": "inter", "RewardedAdUnitAndroid": "video",
    "BannerAdUnitAndroid": "strip" } } } })";

class AdWrapperTest : public EngineTest {
protected:
    // Returns the wrapper of a new run. The services go in before the wrapper is spawned, so that
    // what it does as it wakes and in Init already finds them. The remote text is JSON laid over
    // the config, and an empty object leaves the wrapper on its defaults.
    VNAdvertisementManager& Start(LocalAdNetworkSettings settings, std::string_view remote = "{}",
                                  std::string_view wrapperTemplate = kWrapper) {
        const auto config = std::make_shared<LocalRemoteConfig>();
        config->Merge(remote, "test");
        PublisherServices::Install(config);
        PublisherServices::Install(events);
        // Replaces whatever the caller set for these two. The half second per load is part of the
        // waits the tests expect: a retry period of 3 seconds puts 3.5 seconds between two
        // failures.
        settings.loadSeconds = 0.5;
        settings.initializeSeconds = 0.2;
        network = std::make_shared<LocalAdNetwork>(settings);
        // The network gets plain pointers to members of the fixture, so the fixture keeps
        // ownership. Resetting the strip by assignment keeps its address, and the pointer stays
        // good.
        network->SetScreen(&screen);
        network->SetBannerScreen(&strip);
        AdServices::Install(network);
        auto& wrapper = Spawn(std::string(wrapperTemplate)).Require<VNAdvertisementManager>();
        wrapper.Init();
        wrapper.rewardedAdResultCallback = [this](VNRewardedAdResult result) { results.push_back(result); };
        // These events are static members, not parts of one wrapper. One handler serves the three
        // of them and tells them apart by comparing addresses; the reward event has another
        // signature and is added separately below.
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
        // The share of load requests that bring an ad: 1 fills each of them, 0 none.
        settings.fill = fill;
        return settings;
    }
    void ShowVideo(VNAdvertisementManager& wrapper) {
        // A failed assertion in a helper leaves the helper only, so the test itself goes on to its
        // own checks. The wait can also end because an interstitial is ready to stand in, when a
        // test has switched that on.
        ASSERT_TRUE(RunUntil([&] { return wrapper.IsRewardedVideoAvailable(); }));
        wrapper.ShowRewardedVideo(RewardedAdCategory::Other, RewardedAdSource::Shop, "timedPrize");
        // Lets the outcome of the show come through: afterwards the screen is playing or, where
        // the show failed, the failure has already been reported.
        Frames(1);
    }

    Screen screen;
    Strip strip;
    std::shared_ptr<LocalAdNetwork> network;
    std::shared_ptr<Events> events = std::make_shared<Events>();
    // Gathers over the whole test, across restarts; a test that wants only the last run's results
    // clears it.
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
    // The reward is told between the showing and the close, so a listener to the close already
    // knows whether the prize was earned.
    EXPECT_THAT(rewardedEvents, testing::ElementsAre("Shown", "ReceivedReward", "Closed"));

    ShowVideo(wrapper);
    // Closed without finished: the same steps as above but for the one callback, and the result
    // turns from Finished to Skipped.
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
    // The same early close that gives Skipped by default. Only the remote switch differs, and it
    // changes both the result and the events to those of a video watched through.
    screen.Close();
    Frames(1);
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Finished));
    EXPECT_THAT(rewardedEvents, testing::ElementsAre("Shown", "ReceivedReward", "Closed"));
}

TEST_F(AdWrapperTest, AVideoThatCannotPlayFailsAndAnotherIsLoaded) {
    LocalAdNetworkSettings settings = Filling();
    // Each show fails, so the screen is not given the ad and there is nothing to close.
    settings.showFailure = 1;
    VNAdvertisementManager& wrapper = Start(settings);
    log.TakeWarnings();
    ShowVideo(wrapper);
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Failed));
    EXPECT_THAT(rewardedEvents, testing::ElementsAre("FailedToPlay"));
    // The test asks for no load here: after a failed show the wrapper fetches the next video by
    // itself.
    EXPECT_TRUE(RunUntil([&] { return wrapper.IsRewardedVideoAvailable(); }));
}

TEST_F(AdWrapperTest, UnfilledRequestsAreRetriedAfterTheConfiguredWaitsInTurn) {
    VNAdvertisementManager& wrapper = Start(Filling(0), R"({"retry_periods": "3, x,10"})");
    // Blanks around a number do no harm, and an item that is no number counts as 0 seconds. It is
    // not dropped, so the periods after it keep their places in the turn.
    EXPECT_THAT(wrapper.RetryPeriods(), testing::ElementsAre(3, 0, 10));
    std::vector<double> failedAt;
    VNAdvertisementManager::OnVantorAdsInterstitialFailedEvent.Add(
        &wrapper, [&](const AdErrorRecord&) { failedAt.push_back(Time::Now(Clock::Real)); });
    // The fourth failure comes 3.5 + 0.5 + 10.5 = 14.5 seconds after the first, well within this
    // time.
    Seconds(25);
    // Has to be an assertion that stops the test, because the lines below index up to the fourth
    // entry.
    ASSERT_GE(failedAt.size(), 4);
    EXPECT_NEAR(failedAt[1] - failedAt[0], 3.5, 0.1);
    // The unreadable period waits 0 seconds, which leaves just the half second of the load.
    EXPECT_NEAR(failedAt[2] - failedAt[1], 0.5, 0.1);
    EXPECT_NEAR(failedAt[3] - failedAt[2], 10.5, 0.1);
}

TEST_F(AdWrapperTest, ASecondWrapperIsRemovedAndTheFirstGoesOn) {
    VNAdvertisementManager& wrapper = Start(Filling());
    Spawn(std::string(kWrapper));
    log.TakeWarnings();
    // Gives the second wrapper the frames it needs to find the first one and go.
    Frames(2);
    EXPECT_EQ(VNAdvertisementManager::Instance(), &wrapper);
    EXPECT_EQ(IAdWrapper::instance->Get(), static_cast<IAdWrapper*>(&wrapper));
    // Inactive objects are searched too, so a second wrapper that was merely switched off would be
    // counted and fail this.
    EXPECT_EQ(FindAllInScenes<VNAdvertisementManager>(Search::IncludeInactive).size(), 1);
    ShowVideo(wrapper);
    screen.WatchAndClose();
    Frames(1);
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Finished)) << "one wrapper answers, once";
}

TEST_F(AdWrapperTest, PlacementEventsSpellTheirArgumentsThePublishersWay) {
    VNAdvertisementManager& wrapper = Start(Filling());
    log.TakeWarnings();
    // Both formats are waited for up front, since the interstitial is shown later without another
    // wait.
    ASSERT_TRUE(RunUntil([&] { return wrapper.IsRewardedVideoAvailable() && wrapper.IsInterstitialReady(); }));
    wrapper.ShowRewardedVideo(RewardedAdCategory::Gatcha, RewardedAdSource::IapStore, "chest");
    Frames(1);
    screen.Close();
    Frames(1);
    wrapper.ShowInterstitial(InterstitialAdSource::InSideLoop);
    // The spelling is not a plain conversion of the enumerator: Gatcha goes out as "gotcha", while
    // IapStore becomes "iap_store" and InSideLoop "in_side_loop". Only the start is compared, as
    // the uuid after it differs from ad to ad.
    EXPECT_THAT(events->Of("ad_placement_rewarded_ad_tapped"),
                testing::ElementsAre(testing::StartsWith("category=gotcha source=iap_store item=chest ad_uuid=")));
    EXPECT_THAT(events->Of("ad_placement_interstitial_ad_show_called"),
                testing::ElementsAre(testing::StartsWith("source=in_side_loop ad_uuid=")));
}

TEST_F(AdWrapperTest, AVideoIsFollowedUnderOneAdUuidFromItsTapToItsRevenueWhichTheRevenueAdapterCounts) {
    LocalAdNetworkSettings settings = Filling();
    // An eCPM is the price of a thousand showings, so one showing of this video earns 12 / 1000 =
    // 0.012, the revenue expected below.
    settings.ecpms = {{"video", 12}};
    VNAdvertisementManager& wrapper = Start(settings);
    // Registers the adapter that brings ad revenue to LtvManager, whose total is checked further
    // down.
    VantorAdsLoad::FirstSceneLoading();
    log.TakeWarnings();
    ShowVideo(wrapper);
    // Copied, because the placement takes a new uuid when the refill is requested, and the events
    // that follow have to be compared with the old one.
    const std::string uuid = wrapper.RewardedPlacement().adUuid;
    ASSERT_EQ(uuid.size(), 26);
    // At the tap the outcome is still open, which is written as result -1 with no mediation info;
    // the skipped event further down has result 0.
    EXPECT_THAT(events->Of("ad_placement_rewarded_ad_tapped"),
                testing::ElementsAre(fmt::format("category=other source=shop item=timedPrize ad_uuid={} result=-1 "
                                                 "mediation_info=",
                                                 uuid)));
    screen.WatchAndClose();
    Frames(1);
    ASSERT_EQ(events->revenues.size(), 1);
    EXPECT_DOUBLE_EQ(events->revenues[0].revenue, 0.012);
    EXPECT_EQ(events->revenues[0].adUnitId, "video");
    EXPECT_EQ(events->Extra("ad_format"), "Rewarded Video");
    EXPECT_EQ(events->Extra("ad_uuid"), uuid);
    EXPECT_EQ(events->Extra("ad_placement_category"), "other");
    EXPECT_EQ(events->Extra("ad_placement_item"), "timedPrize");
    // The impression id sent to the publisher's group is the same uuid, which ties that event to
    // the tap and to the revenue report.
    EXPECT_THAT(events->Of("group_ad_impression"),
                testing::ElementsAre(testing::AllOf(testing::StartsWith("ad_unit_id=video format=Rewarded"),
                                                    testing::EndsWith(fmt::format("impression_id={}", uuid)))));
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 0.012f) << "through the publisher's adapter, once";
    EXPECT_NE(wrapper.RewardedPlacement().adUuid, uuid) << "the refill is another ad";

    // A video closed early is noted as skipped on its own record, not on the refill's that was asked for at its close.
    ShowVideo(wrapper);
    const std::string skippedUuid = wrapper.RewardedPlacement().adUuid;
    screen.Close();
    Frames(1);
    EXPECT_THAT(events->Of("ad_placement_rewarded_ad_skipped"),
                testing::ElementsAre(testing::StartsWith(
                    fmt::format("category=other source=shop item=timedPrize ad_uuid={} result=0", skippedUuid))));
    EXPECT_NE(wrapper.RewardedPlacement().adUuid, skippedUuid);
}

TEST_F(AdWrapperTest, TheStartUpHooksRegisterTheirAdaptersOnceAndTheAdsAdapterConfiguresTheSceneWrapper) {
    const auto config = std::make_shared<LocalRemoteConfig>();
    PublisherServices::Install(config);
    PublisherServices::Install(events);
    // Spawned without Start or Init: here the publisher's ads adapter is to configure the wrapper
    // it finds in the scene.
    auto& wrapper = Spawn(std::string(kWrapper)).Require<VNAdvertisementManager>();
    QuillmorAdsLoad::FirstSceneLoading();
    QuillmorAdsLoad::FirstSceneLoading();
    VantorAdsLoad::FirstSceneLoading();
    // One adapter from each of the two hooks; the repeated call added none.
    EXPECT_EQ(PublisherCore::AdapterCount(), 2);
    PublisherCore::StartAdManagers();
    EXPECT_EQ(wrapper.InterstitialUnit(), "inter") << "configured from the unit table";
    // The config holds no retry periods, so these are the wrapper's defaults.
    EXPECT_THAT(wrapper.RetryPeriods(), testing::ElementsAre(2, 4, 8, 16));
    EXPECT_EQ(events->Count("ads_init"), 0) << "only the game's own call sends it";
}

TEST_F(AdWrapperTest, TheLastShownEcpmsOfEachFormatOutliveTheRunAndGoWithEveryAdEvent) {
    LocalAdNetworkSettings settings = Filling();
    // The two formats get different prices, so a value that landed in the wrong format's list
    // would show.
    settings.ecpms = {{"video", 12}, {"inter", 6.5}};
    const std::string_view remote = R"({"plarvok_recent_shown_ecpm_count": 2})";
    VNAdvertisementManager& wrapper = Start(settings, remote);
    log.TakeWarnings();
    for (int video = 0; video < 3; ++video) {
        ShowVideo(wrapper);
        screen.WatchAndClose();
        Frames(1);
    }
    // The configured window holds two values, so the third video pushed the first one out.
    EXPECT_THAT(wrapper.RecentShownEcpms().Of(AdFormat::Rewarded), testing::ElementsAre(12, 12));
    EXPECT_THAT(wrapper.RecentShownEcpms().Of(AdFormat::Interstitial), testing::IsEmpty());

    Restart();
    // Start builds a new network and a new wrapper, so the videos' eCPMs seen below can come only
    // from storage.
    VNAdvertisementManager& next = Start(settings, remote);
    log.TakeWarnings();
    ASSERT_TRUE(RunUntil([&] { return next.IsInterstitialReady(); }));
    next.ShowInterstitial(InterstitialAdSource::InLevel);
    Frames(1);
    EXPECT_THAT(next.RecentShownEcpms().Of(AdFormat::Rewarded), testing::ElementsAre(12, 12));
    EXPECT_THAT(next.RecentShownEcpms().Of(AdFormat::Interstitial), testing::ElementsAre(6.5));
    const Json shown = events->Record("OnInterstitialShownEvent");
    // The ad's own eCPM is in the list its shown record carries, so the list is brought up to date
    // before the record is written.
    EXPECT_EQ(shown["recentInterstitialEcpms"], Json::array({6.5}));
    EXPECT_EQ(shown["recentRewardedEcpms"], Json::array({12, 12}));

    // A damaged file is dropped, and the next run starts afresh.
    Restart();
    // Written between the two runs, so that the new wrapper finds the damaged text when it loads
    // its list.
    StorageService::Get().WriteText(RecentEcpms::RecentEcpmsFileName, "{ not json");
    VNAdvertisementManager& fresh = Start(settings, remote);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("Failed to load persisted recent ecpms")));
    EXPECT_THAT(fresh.RecentShownEcpms().Of(AdFormat::Rewarded), testing::IsEmpty());
    // The file is removed and not merely ignored, so it cannot raise the same warning in a later
    // run.
    EXPECT_FALSE(StorageService::Get().FileExists(RecentEcpms::RecentEcpmsFileName));
}

TEST_F(AdWrapperTest, ABannerIsAllowedOnlyWhenSwitchedOnAndAfterTheFirstMinutesOfPlay) {
    VNAdvertisementManager& wrapper = Start(Filling());
    log.TakeWarnings();
    ASSERT_TRUE(RunUntil([&] { return wrapper.BannerRulesNow().IsInitialized(); }));
    // Remote config says nothing about banners here, and the default is off.
    EXPECT_EQ(wrapper.ShouldShowBanner(), AdShowResult::BannerDisabled);

    Restart();
    VNAdvertisementManager& later =
        Start(Filling(), R"({"plarvok_banner_enabled": true, "plarvok_ads_first_banner_delay": 20})");
    ASSERT_TRUE(RunUntil([&] { return later.BannerRulesNow().IsInitialized(); }));
    EXPECT_EQ(later.ShouldShowBanner(), AdShowResult::BannerDelayLock);
    // One second past the configured delay of 20.
    Seconds(21);
    EXPECT_EQ(later.ShouldShowBanner(), AdShowResult::Allowed);
    // The recorder is shared by both runs, so the list holds one check from the first and two from
    // the second. Each refusal names the value behind it, and an allowed banner gives the bare
    // result.
    EXPECT_THAT(events->Of("ads_banner_rule_check"),
                testing::ElementsAre("result=BannerDisabled plarvok_banner_enabled=false",
                                     "result=BannerDelayLock banner_delay_remaining=20", "result=Allowed"));
}

TEST_F(AdWrapperTest, ABannerLoadsOnlyOnceTheMediationRunsShowsAsItComesAndIsAskedForAgainWhenItDoesNotFill) {
    VNAdvertisementManager& early = Start(Filling(0), R"({"retry_periods": "3,6"})");
    // Comes before the mediation runs and is dropped, not queued: the cycle id is still 0 once the
    // mediation is up, and the banner must be asked for again.
    early.LoadBanner(true);
    EXPECT_EQ(early.GetBannerHeight(), -1);
    log.TakeWarnings();
    ASSERT_TRUE(RunUntil([&] { return early.IsMediationInitialized(); }));
    EXPECT_EQ(early.BannerCycleId(), 0) << "asked for too early, it was never requested";

    std::vector<double> requestedAt;
    VNAdvertisementManager::OnVantorAdsAdFailedEvent.Add(
        &early, [&](const std::string&) { requestedAt.push_back(Time::Now(Clock::Real)); });
    early.LoadBanner(true);
    Seconds(1.9);
    EXPECT_EQ(early.BannerCycleId(), 0) << "just after the start, a banner waits two seconds";
    // Counted from the second request to load: the network is asked at 2 seconds and fails at 2.5,
    // then again at 6 and at 12.5. By 21.9 seconds three failures are certain to be in.
    Seconds(20);
    ASSERT_GE(requestedAt.size(), 3);
    // Each failure comes half a second after its request; the waits between them go round the retry periods.
    EXPECT_NEAR(requestedAt[1] - requestedAt[0], 3.5, 0.1);
    EXPECT_NEAR(requestedAt[2] - requestedAt[1], 6.5, 0.1);
    EXPECT_EQ(strip.shows, 0);

    Restart();
    // Clears the count of shows, so that the 1 waited for below belongs to this run.
    strip = {};
    VNAdvertisementManager& wrapper = Start(Filling());
    log.TakeWarnings();
    ASSERT_TRUE(RunUntil([&] { return wrapper.IsMediationInitialized(); }));
    wrapper.LoadBanner(true);
    // ShowBanner is not called: loading with true is enough for the banner to appear when it
    // arrives.
    ASSERT_TRUE(RunUntil([&] { return strip.shows == 1; }));
    EXPECT_GT(wrapper.GetBannerHeight(), 0);
    EXPECT_EQ(events->Count("custom_ad_impression"), 1) << "a banner earns as it shows";
    strip.clicked();
    Frames(1);
    EXPECT_EQ(events->Count("OnAdClickedEvent"), 1);
    wrapper.HideBanner();
    // The strip lost its click callback, which shows that the hiding reached the screen.
    EXPECT_FALSE(strip.clicked);
    wrapper.ShowBanner();
    EXPECT_EQ(strip.shows, 2) << "a hidden banner shows again without another load";
}

/// The wrapper with the header bidder's app, and a slot for each format.
constexpr std::string_view kBiddingWrapper = R"({ "name": "Ads", "components": { "VNAdvertisementManager": { "units": {
    "AppKey": "key", "InterstitialAdUnitAndroid": "inter", "RewardedAdUnitAndroid": "video",
    "BannerAdUnitAndroid": "strip", "HeaderBiddingAppIdAndroid": "bidder-app",
    "HeaderBiddingBannerSlotIdAndroid": "strip-slot", "HeaderBiddingInterstitialVideoSlotIdAndroid": "inter-slot",
    "HeaderBiddingRewardedVideoSlotIdAndroid": "video-slot" } } } })";

TEST_F(AdWrapperTest, ABannerWithAHeaderBiddingSlotShowsAtTheBiddersPriceOrWithoutABidAtTheNetworks) {
    // First a bidder that answers each request with a bid, then one that has none to give.
    for (const double bidFill : {1.0, 0.0}) {
        SCOPED_TRACE(bidFill);
        Restart();
        strip = {};
        // Each round gets its own recorder, so that counts and the last revenue start from
        // nothing. Start installs it.
        events = std::make_shared<Events>();
        LocalAdNetworkSettings settings = Filling();
        settings.bidding.fill = bidFill;
        settings.bidding.ecpm = 9;
        const auto bidder = std::make_shared<LocalHeaderBidding>(settings);
        // Start knows nothing of the bidder, so it has to be in place beforehand; the checks below
        // find it initialized once the mediation is.
        AdServices::Install(bidder);
        VNAdvertisementManager& wrapper = Start(settings, "{}", kBiddingWrapper);
        log.TakeWarnings();
        ASSERT_TRUE(RunUntil([&] { return wrapper.IsMediationInitialized(); }));
        EXPECT_TRUE(bidder->IsInitialized());
        EXPECT_EQ(bidder->Mediation(), "local");
        EXPECT_THAT(bidder->RichMediaVersions(), testing::ElementsAre("1.0", "2.0", "3.0"));
        ASSERT_TRUE(RunUntil([&] { return wrapper.IsInterstitialReady() && wrapper.IsRewardedVideoAvailable(); }));
        EXPECT_EQ(bidder->Requests(), 2) << "each video format's first request asks for a bid";

        wrapper.LoadBanner(true);
        ASSERT_TRUE(RunUntil([&] { return strip.shows == 1 && events->Count("custom_ad_impression") == 1; }));
        // Two requests came from the video formats, so the banner's is the third, and its bid is
        // named "bid-3" in the log line below.
        EXPECT_EQ(bidder->Requests(), 3);
        const AdRevenueReport& shown = events->revenues.back();
        EXPECT_EQ(shown.adUnitId, "strip");
        const std::vector<std::string> infos = log.TakeInfos();
        if (bidFill > 0) {
            EXPECT_THAT(infos, testing::Contains(testing::HasSubstr(
                                   "[VNADS-APS] Banner success: id=bid-3;slot=strip-slot;size=320x50;ecpm=9.00;"
                                   "network=Tidewater")));
            EXPECT_EQ(shown.networkName, "Tidewater") << "the bid was taken";
            // The bid's eCPM of 9 gives 9 / 1000 for one showing.
            EXPECT_DOUBLE_EQ(shown.revenue, 0.009);
        } else {
            EXPECT_THAT(infos, testing::Contains(testing::HasSubstr("[VNADS-APS] Banner failed: No bid")));
            // The refusal is handed on to the network as a parameter of the banner unit, so the
            // load goes ahead at the network's price.
            EXPECT_EQ(network->LocalExtraParameter(AdFormat::Banner, "strip", kHeaderBidErrorParameter), "No bid");
            EXPECT_NE(shown.networkName, "Tidewater");
            EXPECT_DOUBLE_EQ(shown.revenue, 0.004) << "the network's own price";
        }
        // The bid has to be taken off the unit after the load it was meant for, or the next load
        // would reuse it.
        EXPECT_TRUE(network->LocalExtraParameter(AdFormat::Banner, "strip", kHeaderBidParameter).empty())
            << "a bid fills one load only";

        // Each banner asks again; an interstitial asks only before its first request.
        wrapper.DestroyBanner();
        wrapper.LoadBanner(true);
        ASSERT_TRUE(RunUntil([&] { return strip.shows == 2; }));
        EXPECT_EQ(bidder->Requests(), 4);
        wrapper.ShowInterstitial(InterstitialAdSource::InLevel);
        Frames(1);
        screen.Close();
        ASSERT_TRUE(RunUntil([&] { return wrapper.IsInterstitialReady(); }));
        // Still four: the refill after the closed interstitial went out without asking for a bid.
        EXPECT_EQ(bidder->Requests(), 4);
    }
}

TEST_F(AdWrapperTest, AnInterstitialStandsInForAVideoThatDidNotFillAndPaysAsOneWatchedOnItsClose) {
    LocalAdNetworkSettings settings = Filling();
    // Sets the rate of this one unit and leaves the others at 1, so there is an interstitial but
    // no video.
    settings.fills = {{"video", 0}};
    VNAdvertisementManager& off = Start(settings);
    log.TakeWarnings();
    ASSERT_TRUE(RunUntil([&] { return off.IsInterstitialReady(); }));
    EXPECT_FALSE(off.IsRewardedVideoAvailable()) << "switched off, a ready interstitial is no video";

    Restart();
    VNAdvertisementManager& wrapper = Start(settings, R"({"plarvok_rewarded_replacement_no_fill_enabled": true})");
    int interstitialsDismissed = 0;
    VNAdvertisementManager::OnVantorAdsInterstitialDismissedEvent.Add(&wrapper, [&] { ++interstitialsDismissed; });
    log.TakeWarnings();
    // Works without any video loaded, because with the switch on a ready interstitial counts as an
    // available one.
    ShowVideo(wrapper);
    ASSERT_TRUE(screen.IsPlaying());
    ASSERT_TRUE(wrapper.ActiveReplacement());
    // The replacement keeps why it happened and what the player asked for, so that the reward and
    // the reports can be made out in the video's name.
    EXPECT_EQ(wrapper.ActiveReplacement()->reason, "no_fill");
    EXPECT_EQ(wrapper.ActiveReplacement()->item, "timedPrize");
    // A second tap while it plays starts nothing.
    wrapper.ShowRewardedVideo(RewardedAdCategory::Other, RewardedAdSource::Shop, "timedPrize");
    Frames(1);
    EXPECT_THAT(log.TakeInfos(), testing::Contains(testing::HasSubstr("replacement already in progress")));
    screen.Close();
    Frames(1);
    // Closing alone pays here, where a real video closed the same way would have been skipped.
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Finished));
    EXPECT_THAT(rewardedEvents, testing::ElementsAre("Shown", "ReceivedReward", "Closed"));
    EXPECT_EQ(interstitialsDismissed, 0);
    EXPECT_EQ(events->Count("ad_placement_interstitial_ad_closed"), 0);
    const Json dismissed = events->Record("OnInterstitialDismissedEvent");
    EXPECT_EQ(dismissed["isRewardedReplacement"], true);
    EXPECT_EQ(dismissed["replacementReason"], "no_fill");
    EXPECT_TRUE(dismissed.contains("displayDurationMs"));
    // Its revenue goes as the video's that was asked for.
    EXPECT_EQ(events->revenues.back().adFormat, "Interstitial");
    EXPECT_EQ(events->Extra("is_rewarded_replacement"), "true");
    EXPECT_EQ(events->Extra("replacement_reason"), "no_fill");
    EXPECT_EQ(events->Extra("ad_placement_item"), "timedPrize");
    EXPECT_EQ(events->Extra("ad_placement_source"), "shop");

    // A stand-in that cannot play, with no video to fall back to, fails as a video does.
    Restart();
    results.clear();
    rewardedEvents.clear();
    settings.showFailure = 1;
    VNAdvertisementManager& failing = Start(settings, R"({"plarvok_rewarded_replacement_no_fill_enabled": true})");
    log.TakeWarnings();
    ShowVideo(failing);
    EXPECT_THAT(results, testing::ElementsAre(VNRewardedAdResult::Failed));
    EXPECT_THAT(rewardedEvents, testing::ElementsAre("FailedToPlay"));
    EXPECT_FALSE(failing.ActiveReplacement());
    EXPECT_EQ(events->Count("ad_placement_rewarded_ad_show_failed"), events->Count("OnRewardedVideoFailedEvent") + 1);
}

TEST_F(AdWrapperTest, AnInterstitialReplacesAReadyVideoOnlyWhenItEarnsMoreThanTheMultiplierSays) {
    struct Case {
        double multiplier;
        bool replaced;
    };
    // The interstitial's 12 is held against the video's 10 times the multiplier: 12 is above 10 x
    // 1.0 = 10 and replaces the video, but is below 10 x 1.5 = 15 and does not.
    for (const Case& test : {Case{1.0, true}, Case{1.5, false}}) {
        SCOPED_TRACE(test.multiplier);
        Restart();
        LocalAdNetworkSettings settings = Filling();
        settings.ecpms = {{"video", 10}, {"inter", 12}};
        // The doubled braces come out as single ones, since this JSON passes through fmt::format
        // to receive the multiplier.
        VNAdvertisementManager& wrapper = Start(settings, fmt::format(R"({{"plarvok_rewarded_replacement_enabled": true,
                                     "plarvok_rewarded_replacement_ecpm_multiplier": {}}})",
                                                                      test.multiplier));
        log.TakeWarnings();
        ASSERT_TRUE(RunUntil([&] { return wrapper.IsRewardedVideoAvailable() && wrapper.IsInterstitialReady(); }));
        ShowVideo(wrapper);
        EXPECT_EQ(wrapper.ActiveReplacement().has_value(), test.replaced);
        if (test.replaced) EXPECT_EQ(wrapper.ActiveReplacement()->reason, "ecpm");
        // A replaced video was not used and is still ready. One that was shown is gone, and its
        // refill needs half a second where only a frame has passed.
        EXPECT_EQ(AdServices::Mediation().IsReady(AdFormat::Rewarded, "video"), test.replaced);
    }
}

TEST_F(AdWrapperTest, TheNoFillGuardHoldsBackACheapInterstitialOnceToldUntilVideosHaveBeenAwayLongEnough) {
    // Stored before Start so that the wrapper loads it as the history of an earlier run. The
    // average of 4 and 6 is 5, and with the multiplier of 2 an interstitial has to bring more than
    // 10; this one brings 8.
    StorageService::Get().WriteText(RecentEcpms::RecentEcpmsFileName,
                                    R"({"interstitialEcpms": [], "rewardedEcpms": [4, 6]})");
    LocalAdNetworkSettings settings = Filling();
    settings.fills = {{"video", 0}};
    settings.ecpms = {{"inter", 8}};
    VNAdvertisementManager& wrapper = Start(settings, R"({"plarvok_rewarded_replacement_no_fill_enabled": true,
        "plarvok_rewarded_replacement_no_fill_ecpm_multiplier": 2, "retry_periods": "5"})");
    log.TakeWarnings();
    ASSERT_TRUE(RunUntil([&] { return wrapper.IsInterstitialReady(); }));
    EXPECT_FALSE(wrapper.IsRewardedVideoAvailable()) << "8 is not above twice the videos' 5";
    // Asked a second time on purpose: the answer stays no, but the blocking is to be reported once
    // and not at each question.
    EXPECT_FALSE(wrapper.IsRewardedVideoAvailable());
    ASSERT_EQ(events->Count("rw_replacement_no_fill_guard_blocked"), 1);
    // The seconds without a video depend on how long the loading took, so any whole number is
    // accepted there.
    EXPECT_THAT(events->Of("rw_replacement_no_fill_guard_blocked")[0],
                testing::MatchesRegex("ad_unit_id=inter inter_ecpm=8 recent_rw_ecpm_avg=5 guard_multiplier=2 "
                                      "drought_seconds=[0-9]+"));
    Seconds(60);
    EXPECT_TRUE(wrapper.IsRewardedVideoAvailable()) << "a minute without a video lifts the guard";
    EXPECT_EQ(events->Count("rw_replacement_no_fill_guard_blocked"), 1);
}

TEST_F(AdWrapperTest, ThePlayersPrivacyChoicesReachTheMediationBeforeItStartsAndAsTheyChange) {
    Start(Filling());
    Frames(1);
    log.TakeWarnings();
    // The consent is an optional. EXPECT_FALSE passes only while it is empty, whereas comparing
    // with false, as below, requires that a refusal was passed on.
    EXPECT_FALSE(network->HasUserConsent()) << "undecided, the mediation is told nothing";
    EXPECT_FALSE(network->DoNotSell());
    AdPrivacy::Get().SetDataConsent(false);
    EXPECT_EQ(network->HasUserConsent(), false);
    // The two choices are independent: refusing data consent leaves the other one untouched.
    EXPECT_FALSE(network->DoNotSell());
    AdPrivacy::Get().SetSaleAccepted(false);
    // The sense is turned round on the way: a sale that is not accepted becomes a do-not-sell of
    // true.
    EXPECT_EQ(network->DoNotSell(), true);

    Restart();
    Start(Filling());
    Frames(1);
    // One frame is far less than the 0.2 seconds the network takes to start, so the choices
    // checked next were handed over ahead of it.
    EXPECT_FALSE(network->IsInitialized());
    EXPECT_EQ(network->HasUserConsent(), false) << "kept, and given before the mediation starts";
    EXPECT_EQ(network->DoNotSell(), true);
    AdPrivacy::Get().SetDataConsent(true);
    AdPrivacy::Get().SetSaleAccepted(true);
    EXPECT_EQ(network->HasUserConsent(), true);
    EXPECT_EQ(network->DoNotSell(), false);

    // A damaged file leaves the player undecided, to be asked again.
    Restart();
    // Written after the restart and before the next wrapper reads it.
    StorageService::Get().WriteText(AdPrivacy::FileName, "{ not json");
    Start(Filling());
    Frames(1);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("privacy choices could not be read")));
    EXPECT_FALSE(network->HasUserConsent());
}

TEST_F(AdWrapperTest, TheSameAnswerToWhetherAnInterstitialIsReadyIsReportedOnceInFiveSecondsAndCountedMeanwhile) {
    VNAdvertisementManager& wrapper = Start(Filling());
    log.TakeWarnings();
    ASSERT_TRUE(RunUntil([&] { return wrapper.IsInterstitialReady(); }));
    // The baseline is taken once the answer has turned to ready, so what follows repeats the same
    // answer.
    const std::size_t reported = events->Of("OnInterstitialUserShowCall").size();
    EXPECT_EQ(events->Record("OnInterstitialUserShowCall")["isReadyToShow"], true)
        << "a changed answer is told at once";
    wrapper.IsInterstitialReady();
    wrapper.IsInterstitialReady();
    EXPECT_EQ(events->Of("OnInterstitialUserShowCall").size(), reported);
    // Just past the five seconds, so the next call is reported although its answer is unchanged.
    Seconds(5.1);
    wrapper.IsInterstitialReady();
    const Json call = events->Record("OnInterstitialUserShowCall");
    EXPECT_EQ(call["adUnitId"], "inter");
    EXPECT_EQ(call["isReadyToShow"], true);
    EXPECT_EQ(call["cycleId"], 0);
    // The two calls that were held back are counted in the next one that is reported, so the
    // number of questions can still be recovered.
    EXPECT_EQ(call["suppressedCalls"], 2);
}

// Only the interstitial has chain units here, "low" as A and "high" as B, which is why the
// rewarded format runs without a chain.
constexpr std::string_view kChainWrapper = R"({ "name": "Ads", "components": { "VNAdvertisementManager": { "units": {
    "AppKey": "key", "InterstitialAdUnitAndroid": "inter", "RewardedAdUnitAndroid": "video",
    "PostbidInterstitialAndroidAdunitA": "low", "PostbidInterstitialAndroidAdunitB": "high" } } } })";

/// The second unit starts at one and a half times the first's price and moves by quarters between one and two.
constexpr std::string_view kChainRemote = R"({ "retry_periods": "1", "max_price_floor_extra_param_key": "floor",
    "postbid_interstitial": { "enabled": true, "persist_dynamic_multiplier": true,
        "adunit_a": { "enabled": true, "multiplier": 1, "max_retry": 1, "order": 0 },
        "adunit_b": { "enabled": true, "multiplier": 1.5, "max_retry": 1, "order": 1, "min_multiplier": 1,
                      "max_multiplier": 2, "step_up": 0.25, "step_down": 0.25 } } })";

TEST_F(AdWrapperTest, AChainLowersItsSecondFloorOnEachNoFillRaisesItOnAFillAndKeepsItAcrossARestart) {
    LocalAdNetworkSettings settings = Filling();
    settings.ecpms = {{"low", 10}, {"high", 11}};
    // The same key as in the remote config: the wrapper writes the floor under it, and the network
    // reads it there to decide whether an ad is dear enough.
    settings.floorParameter = "floor";
    VNAdvertisementManager& wrapper = Start(settings, kChainRemote, kChainWrapper);
    ASSERT_TRUE(wrapper.IsInterstitialPostBidActive());
    EXPECT_FALSE(wrapper.IsRewardedPostBidActive());
    // Points into this run's chain. After the restart the unit is looked up again from the new
    // wrapper.
    PostBidAdUnitState* high = wrapper.PostBid(AdFormat::Interstitial)->GetUnit("high");
    ASSERT_TRUE(RunUntil([&] { return network->IsReady(AdFormat::Interstitial, "high"); }, 20));
    Frames(2);
    // 15 and 12.50 are above what the unit's ads bring; 10 lets one through.
    const auto floorsApplied = [&] {
        std::vector<std::string> floors;
        // Taking the lines empties the log, so each call gives only the floors applied since the
        // one before.
        for (const std::string& line : log.TakeInfos()) {
            if (line.find("Applied interstitial eCPM floor: unit high") != std::string::npos) {
                // The floor is the last word of the line.
                floors.push_back(line.substr(line.rfind(' ') + 1));
            }
        }
        return floors;
    };
    // Each floor is the first unit's price of 10 times the current multiplier. It starts at 1.5
    // for 15.00, and every no-fill takes off 0.25, giving 12.50 and then 10.00, which the unit's
    // 11 clears.
    EXPECT_THAT(floorsApplied(), testing::ElementsAre("15.00$", "12.50$", "10.00$"));
    EXPECT_DOUBLE_EQ(network->FloorOf(AdFormat::Interstitial, "high"), 10);
    EXPECT_DOUBLE_EQ(high->FloorMultiplier, 1.25) << "up a step for the fill";
    EXPECT_DOUBLE_EQ(high->LastECPM, 11);
    // Stored as plain text under a key for this format and unit, which is what the next run starts
    // from.
    EXPECT_EQ(StorageService::Get().ReadText("postbid_dynamic_multiplier_interstitial_b"), "1.25");
    EXPECT_FALSE(network->IsReady(AdFormat::Interstitial, "inter")) << "the chain stands in for the single unit";

    // The dearer ad is shown first; its refill starts again from the unit that showed.
    ASSERT_TRUE(wrapper.IsInterstitialReady());
    wrapper.ShowInterstitial(InterstitialAdSource::InLevel);
    Frames(1);
    ASSERT_TRUE(screen.IsPlaying());
    EXPECT_EQ(events->Record("OnInterstitialShownEvent")["adUnitId"], "high");
    const Json loaded = events->Record("OnInterstitialLoadedEvent");
    EXPECT_EQ(loaded["adUnitName"], "postbid_interstitial_adunit_b");
    EXPECT_DOUBLE_EQ(loaded["floorMultiplier"].get<double>(), 1) << "the floor it loaded at";
    EXPECT_DOUBLE_EQ(loaded["previousECPM"].get<double>(), 10);
    EXPECT_DOUBLE_EQ(loaded["floorECPM"].get<double>(), 10);
    EXPECT_DOUBLE_EQ(loaded["eCPM"].get<double>(), 11);
    screen.Close();
    // The shown unit loads again, starting at the raised multiplier of 1.25.
    ASSERT_TRUE(RunUntil([&] { return network->IsReady(AdFormat::Interstitial, "high"); }, 20));
    Frames(2);
    // 10 x 1.25 = 12.50 is refused, and 10 x 1 = 10.00 fills. The fill raises the multiplier by
    // 0.25 again, so the run ends at the 1.25 that the next one is expected to begin with.
    EXPECT_THAT(floorsApplied(), testing::ElementsAre("12.50$", "10.00$"));
    EXPECT_TRUE(network->IsReady(AdFormat::Interstitial, "low")) << "the first unit kept its ad";

    // The next run starts the second unit where this one left it.
    Restart();
    VNAdvertisementManager& next = Start(settings, kChainRemote, kChainWrapper);
    EXPECT_DOUBLE_EQ(next.PostBid(AdFormat::Interstitial)->GetUnit("high")->FloorMultiplier, 1.25);
    ASSERT_TRUE(RunUntil([&] { return network->IsReady(AdFormat::Interstitial, "high"); }, 20));
    Frames(2);
    EXPECT_THAT(floorsApplied(), testing::ElementsAre("12.50$", "10.00$"));
    log.TakeWarnings();
}

TEST_F(AdWrapperTest, EachStepOfAnAdGoesOutAsOneRecordWithTheFieldsOfItsKind) {
    LocalAdNetworkSettings settings = Filling();
    settings.ecpms = {{"inter", 6.5}, {"strip", 0.5}};
    VNAdvertisementManager& wrapper = Start(settings);
    log.TakeWarnings();
    ASSERT_TRUE(RunUntil([&] { return wrapper.IsInterstitialReady(); }));
    const Json loaded = events->Record("OnInterstitialLoadedEvent");
    // A loaded interstitial is recorded with its eCPM and a null revenue. Its dismissal further
    // down has it the other way round: a revenue of 6.5 / 1000 and a null eCPM.
    EXPECT_DOUBLE_EQ(loaded["eCPM"].get<double>(), 6.5);
    EXPECT_TRUE(loaded["revenue"].is_null());
    EXPECT_TRUE(loaded["floorMultiplier"].is_null()) << "written, as null, without a chain";
    EXPECT_FALSE(loaded.contains("isRewardedReplacement")) << "left out when it is no replacement";
    EXPECT_EQ(loaded["adFormat"], "Fullscreen");

    wrapper.ShowInterstitial(InterstitialAdSource::InLevel);
    Frames(1);
    // The time the ad stays open, reported as about 2500 milliseconds; the tolerance leaves room
    // for the frames around it.
    Seconds(2.5);
    screen.Close();
    Frames(1);
    const Json dismissed = events->Record("OnInterstitialDismissedEvent");
    EXPECT_NEAR(dismissed["displayDurationMs"].get<double>(), 2500, 50);
    EXPECT_DOUBLE_EQ(dismissed["revenue"].get<double>(), 0.0065);
    EXPECT_TRUE(dismissed["eCPM"].is_null());
    EXPECT_EQ(dismissed["recentInterstitialEcpms"], Json::array({6.5}));

    wrapper.LoadBanner(true);
    // Record gives null until such an event has been sent, so this waits for the banner to load.
    ASSERT_TRUE(RunUntil([&] { return !events->Record("OnAdLoadedEvent").is_null(); }));
    const Json banner = events->Record("OnAdLoadedEvent");
    // Unlike the interstitial, a banner has its revenue on the loaded record already: 0.5 / 1000.
    EXPECT_DOUBLE_EQ(banner["revenue"].get<double>(), 0.0005);
    EXPECT_TRUE(banner["eCPM"].is_null());
    EXPECT_FALSE(banner.contains("recentInterstitialEcpms")) << "a banner's record has no eCPM windows";
    // The publisher's group hears of the banner too, with no impression id.
    EXPECT_THAT(events->Of("group_ad_load"), testing::Contains("ad_unit_id=strip"));
    EXPECT_THAT(events->Of("group_ad_loaded_details"),
                testing::Contains(testing::AllOf(testing::StartsWith("ad_unit_id=strip"),
                                                 testing::EndsWith("format=Banner revenue=0.0005"))));
}

TEST_F(AdWrapperTest, AHundredAdsWithRandomFillsEachEndOnce) {
    LocalAdNetworkSettings settings = Filling(0.5);
    settings.showFailure = 0.2;
    // Fixed seeds here and for the player's choices make the fills, the failures and the early
    // closes repeat from one test run to the next.
    settings.seed = 11;
    VNAdvertisementManager& wrapper = Start(settings, R"({"retry_periods": "1"})");
    log.TakeWarnings();
    RandomStream choices(5);
    int interstitials = 0;
    VNAdvertisementManager::OnVantorAdsInterstitialDismissedEvent.Add(&wrapper, [&] { ++interstitials; });
    int shown = 0;
    for (int ad = 0; ad < 100; ++ad) {
        // Rewarded and interstitial shows alternate, so there are 50 of each.
        const bool rewarded = ad % 2 == 0;
        // The long limit allows for several unfilled requests in a row, each costing a load and a
        // wait of one second before the next.
        ASSERT_TRUE(
            RunUntil([&] { return rewarded ? wrapper.IsRewardedVideoAvailable() : wrapper.IsInterstitialReady(); }, 60))
            << "ad " << ad;
        if (rewarded) {
            wrapper.ShowRewardedVideo(RewardedAdCategory::Other, RewardedAdSource::Shop, "timedPrize");
        } else {
            wrapper.ShowInterstitial(InterstitialAdSource::InLevel);
        }
        Frames(1);
        // The show failed, and there is nothing to close.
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
    // Together with the two checks after it, makes sure that the seeds really produced each kind
    // of outcome; otherwise the sums would prove little.
    EXPECT_GT(count(VNRewardedAdResult::Failed), 0);
    EXPECT_GT(count(VNRewardedAdResult::Finished), 0);
    EXPECT_GT(count(VNRewardedAdResult::Skipped), 0);
    // Balances the books: the ads that played are the hundred less the failed videos and less the
    // failed interstitials. The latter are the 50 tried minus the ones dismissed, so an ad that
    // ended twice or not at all breaks the sum.
    EXPECT_EQ(shown, 100 - count(VNRewardedAdResult::Failed) - (50 - interstitials));
}

TEST_F(AdWrapperTest, TheAnalyticsStartAsTheWrapperWakesAndTellTheInstanceIdOnceTheyHaveStarted) {
    const auto analytics = std::make_shared<Analytics>();
    // The adapter and the player's choice are set before Start, because the wrapper starts the
    // analytics as it wakes.
    PublisherCore::SetAnalyticsAdapter(analytics);
    AdPrivacy::Get().SetDataConsent(false);
    VNAdvertisementManager& wrapper = Start(Filling(), R"({"consent_mode_v2_enabled": true})");
    int initializedEvents = 0;
    VNAdvertisementManager::OnAnalyticsSdkInitialized.Add(&wrapper, [&] { ++initializedEvents; });
    Frames(2);
    EXPECT_EQ(analytics->starts, 1);
    EXPECT_EQ(analytics->crashUserId, PublisherCore::UserId());
    EXPECT_EQ(analytics->consent, false) << "the player's choice, with the second consent mode on";
    // Collection waits for the SDK's own answer, which this test has not yet given.
    EXPECT_FALSE(analytics->collecting) << "nothing is collected before the start";
    EXPECT_EQ(initializedEvents, 0);
    EXPECT_EQ(events->Count("quillmor_firebase_user_id"), 0);

    analytics->Start();
    // The answer came from another thread, and its effects on the wrapper are looked for after
    // these frames.
    Frames(2);
    EXPECT_EQ(initializedEvents, 1);
    EXPECT_TRUE(analytics->collecting);
    EXPECT_THAT(events->Of("quillmor_firebase_user_id"), testing::ElementsAre("firebaseId=instance-7"));

    // Configured again by the publisher's ads adapter, and woken again in a second wrapper, it starts nothing more.
    wrapper.InitInternal();
    Spawn(std::string(kWrapper));
    log.TakeWarnings();
    Frames(2);
    EXPECT_EQ(analytics->starts, 1);
    EXPECT_EQ(initializedEvents, 1);
    EXPECT_EQ(events->Count("quillmor_firebase_user_id"), 1);

    // An SDK that has no instance id tells none; without consent mode the choice stays the SDK's own.
    Restart();
    // The same object serves the second run, so the old id and consent are cleared; left in place,
    // they could pass for values from this run.
    analytics->instanceId.clear();
    analytics->consent.reset();
    PublisherCore::SetAnalyticsAdapter(analytics);
    Start(Filling());
    analytics->Start();
    Frames(2);
    EXPECT_TRUE(analytics->collecting);
    EXPECT_FALSE(analytics->consent);
    // Still the one from the first run: an empty instance id is not sent.
    EXPECT_EQ(events->Count("quillmor_firebase_user_id"), 1);
}

TEST_F(AdWrapperTest, TheMediationLearnsWhoThePlayerIsOnlyOnceTheAttributionIdHasCome) {
    const auto attribution = std::make_shared<Attribution>();
    PublisherCore::SetAttributionAdapter(attribution);
    VNAdvertisementManager& wrapper = Start(Filling());
    ASSERT_TRUE(RunUntil([&] { return wrapper.IsMediationInitialized(); }));
    const auto initializedAt = Time::Now(Clock::Real);
    EXPECT_EQ(events->Count("OnSdkInitializedEvent"), 0) << "the start is told once the device id has come";
    ASSERT_TRUE(RunUntil([&] { return events->Count("OnSdkInitializedEvent") == 1; }));
    // Without a device id the announcement is held back for a second and then goes out anyway,
    // with an error in the log.
    EXPECT_NEAR(Time::Now(Clock::Real) - initializedAt, 1, 0.05) << "or once its wait has run out";
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("ADID fetch timed out after 1 seconds")));

    Seconds(2);
    // The user id is an optional, empty as long as the network was not given one. The timeout
    // above ends only the wait for the announcement, not this one.
    EXPECT_FALSE(network->UserId()) << "the wait for the attribution id has no end";
    attribution->Know("adid-3");
    Frames(2);
    // The id has two parts joined by a bar: the player's own and the one from attribution.
    EXPECT_EQ(network->UserId(), PublisherCore::UserId() + "|adid-3");
    EXPECT_EQ(events->Count("OnSdkInitializedEvent"), 1);

    // Known before the mediation starts, the id goes with its start and the start is told at once.
    Restart();
    // Cleared before the adapter is set, so that a request made at that point cannot be answered
    // with the id of the first run.
    attribution->known.clear();
    PublisherCore::SetAttributionAdapter(attribution);
    attribution->Know("adid-4");
    VNAdvertisementManager& again = Start(Filling());
    ASSERT_TRUE(RunUntil([&] { return again.IsMediationInitialized(); }));
    // Two frames are much less than the one-second wait, so the announcement below did not have to
    // wait for it.
    Frames(2);
    // The recorder spans both runs, and each of them announced its start once.
    EXPECT_EQ(events->Count("OnSdkInitializedEvent"), 2);
    EXPECT_EQ(network->UserId(), PublisherCore::UserId() + "|adid-4");

    // Without attribution the mediation is given no user id at all.
    Restart();
    VNAdvertisementManager& bare = Start(Filling());
    ASSERT_TRUE(RunUntil([&] { return bare.IsMediationInitialized(); }));
    // Longer than the one-second wait, so an id that was merely late would have shown up by now.
    Seconds(3);
    EXPECT_FALSE(network->UserId());
}

}  // namespace
}  // namespace zarv
