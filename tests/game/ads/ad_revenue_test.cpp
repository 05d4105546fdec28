/*
 * Checks how ad and purchase revenue is added up, forwarded and carried over from one run to the
 * next. Each test feeds amounts to the revenue singletons and reads the result from their totals
 * or from a recording analytics service that the fixture installs. Restart ends one run and begins
 * the next, so what is still there afterwards was stored. The clock is moved by hand, which lets a
 * test cross the end of the first day at once.
 */
#include "engine/core/date_time.h"
#include "game/ads/revenue_forwarding_utils.h"
#include "game/app/ads/ltv_manager.h"
#include "game/app/ads/vantor_quillmor_manager.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

/// Keeps the revenue forwarded, from the events that report it.
struct Forwards : AnalyticsService {
    std::vector<double> sent;
    void SendEvent(std::string_view name, int, const EventParams& params) override {
        if (name != "fb_revenue_forwarding") return;
        for (const auto& [key, value] : params.Entries()) {
            // Throws if the amount was sent as another type than double, so the type is checked
            // along with the value.
            if (key == "revenue_to_send") sent.push_back(std::get<double>(value));
        }
    }
    void SendTransaction(std::string_view, int, std::int64_t, std::int64_t, std::string_view) override {}
    void LevelStarted(int, std::string_view) override {}
    void LevelCompleted(int, std::string_view) override {}
};

class AdRevenueTest : public EngineTest {
protected:
    AdRevenueTest() { PublisherServices::Install(forwards); }
    // Takes 1000 as the first threshold; the ones after it are 1000 / 10 = 100. The instance is
    // fetched anew on each call, so no reference is held across a Restart.
    static RevenueForwardingUtils& Forwarding() { return RevenueForwardingUtils::GetInstance(1000, 10); }

    std::shared_ptr<Forwards> forwards = std::make_shared<Forwards>();
};

TEST_F(AdRevenueTest, TheFirstThousandIsForwardedOnTheFirstDayAndEveryHundredAfterIt) {
    // The result is dropped: the call is made for its effect, before the clock moves.
    PublisherServices::Times();
    // Well past the first minute and a half, still inside the first day.
    WallClock::Advance(3 * 3600);
    Forwarding().UpdateRevenue(600);
    // 600 + 399 = 999, one short of the threshold; the 1 that follows completes it.
    Forwarding().UpdateRevenue(399);
    EXPECT_THAT(forwards->sent, testing::IsEmpty());
    Forwarding().UpdateRevenue(1);
    EXPECT_THAT(forwards->sent, testing::ElementsAre(1000));
    EXPECT_EQ(Forwarding().Threshold(), 100);

    Restart();
    // The same recorder goes into the new run, so its list spans both.
    PublisherServices::Install(forwards);
    WallClock::Advance(5 * 24 * 3600);
    Forwarding().UpdateRevenue(60);
    EXPECT_THAT(forwards->sent, testing::ElementsAre(1000)) << "the hundred is kept across runs";
    Forwarding().UpdateRevenue(40);
    EXPECT_THAT(forwards->sent, testing::ElementsAre(1000, 100));
}

TEST_F(AdRevenueTest, AnInstallThatReachesTheThresholdAfterItsFirstDayNeverForwards) {
    PublisherServices::Times();
    // One second past the first day.
    WallClock::Advance(24 * 3600 + 1);
    Forwarding().UpdateRevenue(5000);
    EXPECT_THAT(forwards->sent, testing::IsEmpty());
    // The amount is still added up, though none of it is sent.
    EXPECT_EQ(Forwarding().RevenueToSend(), 5000);
}

TEST_F(AdRevenueTest, TheLifetimeRevenueAndThePurchasesOutliveARun) {
    EXPECT_FALSE(LtvManager::GetInstance().IsBuyer());
    LtvManager::GetInstance().UpdateRevenue(0.25f);
    LtvManager::GetInstance().UpdateRevenue(0.5f);
    LtvManager::GetInstance().UpdateIAPRevenue(0.99f);
    EXPECT_TRUE(LtvManager::GetInstance().IsBuyer());
    Restart();
    // 0.25 + 0.5; the purchase of 0.99 is kept in a total of its own.
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 0.75f);
    EXPECT_TRUE(LtvManager::GetInstance().IsBuyer()) << "a stored purchase makes a buyer";
}

TEST_F(AdRevenueTest, PurchasesReachTheLifetimeRevenueThroughTheAdapterTheStartUpHookRegistersOnceARun) {
    PublisherCore::LogIapLtv(1.99);
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().IapLifetimeRevenue(), 0) << "no adapter yet, nothing counted";
    VantorAdsLoad::FirstSceneLoading();
    // The second call must find the adapter registered and add none, or the purchase below would
    // count twice.
    VantorAdsLoad::FirstSceneLoading();
    EXPECT_EQ(PublisherCore::AdapterCount(), 1);
    PublisherCore::LogIapLtv(1.99);
    PublisherCore::LogLtv(0.01);
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().IapLifetimeRevenue(), 1.99f);
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 0.01f);
    Restart();
    EXPECT_EQ(PublisherCore::AdapterCount(), 0) << "the adapters go with the run";
    VantorAdsLoad::FirstSceneLoading();
    EXPECT_EQ(PublisherCore::AdapterCount(), 1);
}

}  // namespace
}  // namespace zarv
