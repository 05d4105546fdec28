/*
 * Drives a LocalAdNetwork through loads, shows and header bids and checks what its listener hears,
 * as plain strings in order. Recorder turns callbacks into those strings, while Screen keeps the
 * callbacks of a show until the test calls them. A load is answered after a delay, so the network
 * tests start the network, ask, let Seconds pass and only then compare. The last test needs no
 * network and checks the text form of a bid alone.
 */
#include "platform/ads/local_ad_network.h"

#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

/// Writes down every call, and on which thread it came.
struct Recorder : MediationListener {
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;

    // The lock covers both vectors, so a call and its thread id are added together even when
    // callbacks come from different threads.
    void Note(std::string call) {
        const std::scoped_lock lock(mutex);
        calls.push_back(std::move(call));
        threads.push_back(std::this_thread::get_id());
    }
    void OnSdkInitialized() override { Note("initialized"); }
    void OnAdLoaded(AdFormat format, const AdInfo& info) override {
        // Revenue is for one impression, a thousandth of the eCPM: a price of 20 is written as
        // 0.0200. Tests match this text exactly and one scans the number back out, so its form
        // must not change alone.
        Note(fmt::format("loaded {} {} {:.4f}", EnumName(format), info.adUnitId, info.revenue));
    }
    void OnAdLoadFailed(AdFormat format, const std::string& unit, const AdError& error) override {
        Note(fmt::format("no fill {} {} {}", EnumName(format), unit, error.code));
    }
    void OnAdDisplayed(AdFormat format, const AdInfo&) override { Note(fmt::format("shown {}", EnumName(format))); }
    void OnAdDisplayFailed(AdFormat format, const AdInfo&, const AdError& error) override {
        Note(fmt::format("show failed {} {}", EnumName(format), error.message));
    }
    void OnAdClicked(AdFormat, const AdInfo&) override { Note("clicked"); }
    void OnAdHidden(AdFormat format, const AdInfo&) override { Note(fmt::format("hidden {}", EnumName(format))); }
    void OnRewardReceived(const AdInfo&) override { Note("reward"); }
    void OnRevenuePaid(AdFormat, const AdInfo& info) override { Note(fmt::format("revenue {:.4f}", info.revenue)); }
};

/// Plays whatever it is given, and lets the test close it.
struct Screen : AdScreen {
    AdScreenAnswers answers;
    AdShowing showing;
    // Accepts the ad and returns without calling either answer, so a test decides whether finished
    // comes before closed or not at all.
    bool Play(const AdShowing& newShowing, AdScreenAnswers newAnswers) override {
        showing = newShowing;
        answers = std::move(newAnswers);
        return true;
    }
};

class LocalAdNetworkTest : public EngineTest {
protected:
    // Gives the unit "rich" an eCPM of 20 and any other unit 2, which the recorder shows as 0.0200
    // and 0.0020. Loads take one second, so the tests wait a little longer before they look.
    static LocalAdNetworkSettings Settings(double fill) {
        LocalAdNetworkSettings settings;
        settings.fill = fill;
        settings.loadSeconds = 1;
        settings.ecpms = {{"rich", 20}};
        settings.defaultEcpm = 2;
        return settings;
    }
    // Lets a second pass after initializing, so that "initialized" is recorded ahead of the answer
    // to any load.
    void Start(LocalAdNetwork& network) {
        network.Initialize("key", recorder);
        Seconds(1);
    }

    // The recorder and the screen belong to the fixture and each network is local to a test, so
    // they outlive the network that calls them.
    Recorder recorder;
    Screen screen;
};

TEST_F(LocalAdNetworkTest, TheSameSeedFillsTheSameRequestsAndEveryCallComesOnTheNetworksThread) {
    const auto run = [&](std::uint64_t seed) {
        LocalAdNetworkSettings settings = Settings(0.5);
        settings.seed = seed;
        LocalAdNetwork network(settings);
        Start(network);
        // Each of the twelve units is asked for twice in a row, the second time while the first
        // load still waits. With "initialized" that makes 13 calls, where answering every request
        // would make 25.
        for (int i = 0; i < 12; ++i) {
            network.Load(AdFormat::Interstitial, fmt::format("unit{}", i));
            network.Load(AdFormat::Interstitial, fmt::format("unit{}", i));
        }
        Seconds(1.5);
        // Takes the calls and leaves the recorder empty, so the next run's list can be compared
        // with this one from its first entry.
        auto calls = std::exchange(recorder.calls, {});
        EXPECT_THAT(recorder.threads, testing::Each(testing::Ne(std::this_thread::get_id())));
        recorder.threads.clear();
        return calls;
    };
    const std::vector<std::string> first = run(3);
    EXPECT_EQ(first.size(), 13) << "one answer a unit, however often it is asked while it waits";
    EXPECT_EQ(run(3), first);
    EXPECT_NE(run(4), first);
    const auto fills = std::ranges::count_if(first, [](const std::string& call) { return call.starts_with("loaded"); });
    // At a fill of 0.5, about six of the twelve units should load; the bounds accept three to
    // nine.
    EXPECT_GT(fills, 2);
    EXPECT_LT(fills, 10);
}

TEST_F(LocalAdNetworkTest, AUnitWithAHigherFloorFillsLessOftenAndNeverBelowIt) {
    const auto fills = [&](std::string_view floor) {
        LocalAdNetworkSettings settings = Settings(1);
        settings.ecpmSpread = 0.5;
        LocalAdNetwork network(settings);
        recorder.calls.clear();
        Start(network);
        int filled = 0;
        for (int request = 0; request < 40; ++request) {
            network.SetAdUnitExtraParameter(AdFormat::Interstitial, "rich", settings.floorParameter, floor);
            network.Load(AdFormat::Interstitial, "rich");
            Seconds(1.5);
            if (network.IsReady(AdFormat::Interstitial, "rich")) {
                ++filled;
                network.Show(AdFormat::Interstitial, "rich", "");
            }
        }
        for (const std::string& call : recorder.calls) {
            double revenue = 0;
            // The scan gives 1 only for a loaded line of this unit, so "initialized", failures and
            // other calls are passed over.
            if (std::sscanf(call.c_str(), "loaded Interstitial rich %lf", &revenue) == 1) {
                // Multiplying by 1000 turns revenue back into eCPM. Four decimals keep tenths of
                // an eCPM, and the floors are whole tenths, so rounding cannot print an allowed
                // price below its floor; the 0.001 only absorbs floating-point error.
                EXPECT_GE(revenue * 1000, ParseDouble(floor).value_or(0) - 0.001) << call;
            }
        }
        return filled;
    };
    // Prices stray from 10 to 30 about the unit's 20.
    const int none = fills("0"), low = fills("15.00"), high = fills("25.00");
    // A floor of 15 shuts out the lower part of the 10 to 30 range and 25 shuts out more, so the
    // counts must fall in that order. At 31 the floor lies above every price and nothing can fill.
    EXPECT_EQ(none, 40);
    EXPECT_LT(high, low);
    EXPECT_LT(low, none);
    EXPECT_GT(high, 0);
    EXPECT_EQ(fills("31.00"), 0);
}

TEST_F(LocalAdNetworkTest, ARewardedVideoPaysBeforeItClosesOnlyWhenWatchedToItsEnd) {
    LocalAdNetwork network(Settings(1));
    network.SetScreen(&screen);
    Start(network);
    network.Load(AdFormat::Rewarded, "rich");
    Seconds(1.1);
    ASSERT_TRUE(network.IsReady(AdFormat::Rewarded, "rich"));
    network.Show(AdFormat::Rewarded, "rich", "timedPrize");
    EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "rich")) << "an ad is shown once";
    EXPECT_EQ(screen.showing.seconds, network.Settings().rewardedSeconds);
    // Finishing must come before closing here: the reward is expected between the revenue and the
    // hidden call.
    screen.answers.finished();
    screen.answers.closed();
    EXPECT_THAT(recorder.calls, testing::ElementsAre("initialized", "loaded Rewarded rich 0.0200", "shown Rewarded",
                                                     "revenue 0.0200", "reward", "hidden Rewarded"));

    recorder.calls.clear();
    network.Load(AdFormat::Rewarded, "plain");
    Seconds(1.1);
    network.Show(AdFormat::Rewarded, "plain", "timedPrize");
    // Closed without finished, the video brings revenue but no reward, so revenue does not depend
    // on watching to the end.
    screen.answers.closed();
    EXPECT_THAT(recorder.calls, testing::ElementsAre("loaded Rewarded plain 0.0020", "shown Rewarded", "revenue 0.0020",
                                                     "hidden Rewarded"));
}

TEST_F(LocalAdNetworkTest, AShowFailsWithoutAnAdOrAScreenAndADetachedListenerHearsNothing) {
    LocalAdNetwork network(Settings(1));
    Start(network);
    // Nothing was loaded for this unit. The later show does have a loaded ad, but no screen was
    // ever set, so the two failures carry different messages.
    network.Show(AdFormat::Interstitial, "none", "in_level");
    network.Load(AdFormat::Interstitial, "unit");
    Seconds(1.1);
    network.Show(AdFormat::Interstitial, "unit", "in_level");
    EXPECT_THAT(recorder.calls,
                testing::ElementsAre("initialized", "show failed Interstitial No ad is loaded for this unit",
                                     "loaded Interstitial unit 0.0020",
                                     "show failed Interstitial There is no screen to play on"));
    recorder.calls.clear();
    // Detached before the load is asked for, so even its answer a second later must leave the list
    // empty.
    network.Detach(recorder);
    network.Load(AdFormat::Interstitial, "unit");
    Seconds(1.1);
    EXPECT_THAT(recorder.calls, testing::IsEmpty());
}

}  // namespace
}  // namespace zarv

namespace zarv {
namespace {

TEST_F(LocalAdNetworkTest, AHeaderBidFillsOneLoadWhenItClearsTheFloorAndOutbidsTheNetworksHere) {
    const HeaderBid bid{.id = "bid-1", .slotId = "slot", .network = "Tidewater", .width = 320, .height = 50, .ecpm = 9};
    struct Case {
        double fill;
        std::string unit, floor, bidText, answer;
    };
    // The bid of 9 beats plain's 2 but loses to rich's 20, and fills alone when the network's own
    // fill is 0. A floor of 10 shuts out both 9 and 2, giving code 204. With a size lacking its
    // height, or a price of 0, the bid is ignored and plain fills at its own 2.
    for (const Case& c : std::vector<Case>{
             {1, "plain", "0", bid.Text(), "loaded Interstitial plain 0.0090"},
             {1, "rich", "0", bid.Text(), "loaded Interstitial rich 0.0200"},
             {0, "plain", "0", bid.Text(), "loaded Interstitial plain 0.0090"},
             {1, "plain", "10.00", bid.Text(), "no fill Interstitial plain 204"},
             {1, "plain", "0", "id=bid-1;size=320x;ecpm=9;network=Tidewater", "loaded Interstitial plain 0.0020"},
             {1, "plain", "0", "ecpm=0;id=bid-1;size=320x50;network=Tidewater", "loaded Interstitial plain 0.0020"},
         }) {
        SCOPED_TRACE(c.unit + " " + c.floor + " " + c.bidText);
        LocalAdNetwork network(Settings(c.fill));
        recorder.calls.clear();
        Start(network);
        network.SetAdUnitExtraParameter(AdFormat::Interstitial, c.unit, network.Settings().floorParameter, c.floor);
        // Floor and bid are both set before the load that has to weigh them.
        network.SetLocalExtraParameter(AdFormat::Interstitial, c.unit, kHeaderBidParameter, c.bidText);
        network.Load(AdFormat::Interstitial, c.unit);
        Seconds(1.5);
        EXPECT_THAT(recorder.calls, testing::ElementsAre("initialized", c.answer));
        // The parameter must be empty afterwards in every case, including those where the bid
        // lost, missed the floor or could not be read.
        EXPECT_TRUE(network.LocalExtraParameter(AdFormat::Interstitial, c.unit, kHeaderBidParameter).empty())
            << "a bid is taken by one load, or by none";
    }
}

TEST(AdHeaderBid, ItsTextIsReadBackWholeAndAnythingLessIsNoBid) {
    const HeaderBid bid{
        .id = "bid-4", .slotId = "s", .network = "Tidewater", .width = 320, .height = 480, .ecpm = 12.5};
    const std::optional<HeaderBid> read = HeaderBid::Parse(bid.Text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Text(), bid.Text());
    EXPECT_EQ(read->height, 480);
    // In turn: empty text, missing fields, a price that is no number, a negative price, an empty
    // id, a size that is no number, and text without any pairs.
    for (const std::string_view damaged :
         {"", "id=bid-4", "id=bid-4;size=320x480;ecpm=x;network=T", "id=bid-4;size=320x480;ecpm=-1;network=T",
          "id=;size=1x1;ecpm=1;network=T", "id=b;size=axb;ecpm=1;network=T", "nonsense"}) {
        EXPECT_FALSE(HeaderBid::Parse(damaged)) << damaged;
    }
}

}  // namespace
}  // namespace zarv
