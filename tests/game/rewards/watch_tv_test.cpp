/*
 * Exercises the timed video offer: a window in which a row of gifts is claimed one by one, a rest
 * after it, and then a new window. StartOffer loads the row, wires the offer, its dates, the
 * payment and the views together by hand, and counts the opening, all-claimed and expiry events.
 * The tests claim gifts, let time run, and compare those counts with the wallet, the saved model
 * and what the view shows. One more test checks only the countdown text.
 */
#include "game/app/events/hud_events.h"
#include "game/app/services/expire_service.h"
#include "game/economy/economy_test.h"
#include "game/framework/project_properties.h"
#include "game/rewards/watchtv/rw_offer_screens.h"

namespace zarv {
namespace {

using enum CurrencyType;

/// The shipped offer and its view, on a row and a window of the test's own: an hour, then ten minutes of rest.
class WatchTvTest : public EconomyTest {
protected:
    // The whole row pays 250 + 600 = 850 fishbones and 2 + 3 + 5 = 10 pearls. Types and amounts
    // are separate lists matched by position.
    static constexpr std::string_view kFive = R"({"requirementLevel": 1, "duration": 3600, "offlineDuration": 600,
        "totalAdCount": 5, "rewardTypeList": ["c_fishbone", "c_pearl", "c_fishbone", "c_pearl", "c_pearl"],
        "rewardAmountList": [250, 2, 600, 3, 5]})";

    // The config goes in before the economy starts. The offer is constructed before the date
    // service, which is given the offer as one of its parts.
    void StartOffer(std::string_view remoteText = kFive) {
        remote->Merge(nlohmann::json{{"rw_offer_watch_tv", std::string(remoteText)}}.dump(), "test");
        StartEconomy();
        Object& canvas =
            Spawn(R"({"name": "MasterCanvas", "canvas": 0, "children": [{"extends": "rewards/watch_tv"}]})");
        Object& root = canvas.GetTransform().FindChild("WatchTv")->GetObject();
        RDataRWOffer& data = Get<RDataRWOffer>();
        auto& remoteService = root.Require<RWOfferRemoteService>();
        offer = root.Require<RWOffer>();
        dates = root.Require<RWOfferDateService>();
        offer->Construct(data, remoteService);
        dates->Construct(data, remoteService, *offer, expiry);
        root.Require<RWOfferPayment>().Construct(remoteService);
        root.FindInChildren<RWRewardView>(Search::IncludeInactive)->Construct(remoteService);
        for (RewardViewItem* item : root.FindAllInChildren<RewardViewItem>(Search::IncludeInactive))
            item->Construct(*offer);
        bar = *root.FindInChildren<RWProgressView>(Search::IncludeInactive);
        bar->Construct(data, remoteService);
        // Attached before the system is reported up, because the first opening already happens
        // within the frames that follow and has to be counted.
        RWOffer::OnInitialized.Add(offer.Get(), [this] { ++openings; });
        RWOffer::OnAllClaimed.Add(offer.Get(), [this] { ++allClaimed; });
        RWOfferDateService::OnExpire.Add(offer.Get(), [this] { ++expiries; });
        EventManager::HUD::OnCurrencyGlobalInfo.Add(offer.Get(),
                                                    [this](auto& rewards, const Action& collect, auto&&...) {
                                                        shown.push_back(rewards);
                                                        // Runs the action at once, where there is one, so
                                                        // that a payout left to the pop-up reaches the
                                                        // wallet before the test reads it.
                                                        if (collect) collect();
                                                    });
        GlobalProjectProperties::SetSystemUpAndRunning(true);
        Frames(3);
    }

    RWOfferDataModel& Saved() { return *Get<RDataRWOffer>().GetRWOfferRData(); }
    float Fill() const { return bar->GetTransform().FindChild("Fill")->GetObject().Require<Image>().FillAmount(); }
    // Reads the tick of each gift in the order of the view, active or not, so the result lines up
    // with the row in the config.
    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (RewardViewItem* item : offer->FindAllInChildren<RewardViewItem>(Search::IncludeInactive))
            ticks.push_back(item->GetTransform().FindChild("Tick")->GetObject().ActiveSelf());
        return ticks;
    }

    ExpireService expiry;
    Ref<RWOffer> offer;
    Ref<RWOfferDateService> dates;
    Ref<RWProgressView> bar;
    std::vector<std::vector<CurrencyAmount>> shown;
    int openings = 0;
    int allClaimed = 0;
    int expiries = 0;
};

// IsClaimed takes a position from 0, so two claims cover 0 and 1. The bar shows claimed gifts over
// the total: 2 of 5 is 0.4 and 3 of 5 is 0.6. The last claim closes the window early, and the
// expiry must not be raised a second time when the hour runs out.
TEST_F(WatchTvTest, FiveVideosTakeTheRowInOrderAndTheLastClosesTheWindow) {
    StartOffer();
    ASSERT_EQ(openings, 1);
    EXPECT_TRUE(Saved().isActive);
    ASSERT_TRUE(offer->IsThereAnyToClaim());

    offer->Claim();
    offer->Claim();
    EXPECT_TRUE(offer->IsClaimed(1));
    EXPECT_FALSE(offer->IsClaimed(2));
    RWOfferViewController::Show();
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false, false, false}));

    offer->Claim();
    EXPECT_FLOAT_EQ(Fill(), 0.6f) << "a claim while the view is open moves the bar at once";
    EXPECT_TRUE(Ticks()[2]);
    offer->Claim();
    offer->Claim();
    EXPECT_EQ(shown, (std::vector<std::vector<CurrencyAmount>>{
                         {{c_fishbone, 250}}, {{c_pearl, 2}}, {{c_fishbone, 600}}, {{c_pearl, 3}}, {{c_pearl, 5}}}));
    EXPECT_EQ(Wallet(c_fishbone), 850);
    EXPECT_EQ(Wallet(c_pearl), 10);
    EXPECT_FALSE(offer->IsThereAnyToClaim());
    EXPECT_FALSE(Saved().isActive);
    EXPECT_TRUE(Saved().isExpired);
    EXPECT_EQ(allClaimed, 1);
    EXPECT_EQ(expiries, 1);

    // The window's own end, still to come, closes nothing again.
    Seconds(3605);
    EXPECT_EQ(expiries, 1);
}

// One claim is made so that the restart has something to clear. The hour plus 2 seconds ends the
// window, and 600 seconds more end the rest.
TEST_F(WatchTvTest, AWindowThatEndsWithGiftsLeftRestsThenStartsAfreshOnce) {
    StartOffer();
    offer->Claim();
    Seconds(3600 + 2);
    EXPECT_EQ(expiries, 1);
    EXPECT_TRUE(Saved().isExpired);
    // During the rest the remaining time is below zero, and the text shows zeros instead of a
    // negative time.
    EXPECT_LT(dates->GetRemainingTime(), TimeSpan());
    EXPECT_EQ(RWCountdownView::FormatRemaining(dates->GetRemainingTime()),
              "FOR THE NEXT: <color=#00FF00FF>00H.00M.00S</color>");

    Seconds(600);
    Frames(5);
    ASSERT_EQ(openings, 2);
    // Taken right after the restart, to compare with the start date that the new window saved.
    const DateTime restarted = DateTime::Now();
    // -1 means that no gift is claimed, since the index names the last gift taken and the first
    // one is 0.
    EXPECT_EQ(Saved().claimedIndex, -1);
    EXPECT_FALSE(Saved().isExpired);
    EXPECT_TRUE(offer->IsThereAnyToClaim());
    EXPECT_NEAR((DateTime::FromFileTime(Saved().startDate) - restarted).TotalSeconds(), 0, 2);

    // Only the new window's end and rest are awaited: a claim in it survives the passes that follow.
    offer->Claim();
    Seconds(30);
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(Saved().claimedIndex, 0);
    // A full hour less about 30 seconds leaves some 3570, so a value above 3500 can belong only to
    // the new window.
    EXPECT_GT(dates->GetRemainingTime().TotalSeconds(), 3500);
}

// The config promises five gifts but lists three types and four amounts. Only three positions have
// both, so the total is 3, the payout is 1 + 2 + 3 = 6, and the third claim already finishes the
// row.
TEST_F(WatchTvTest, ARowShorterThanItsCountOffersOnlyWhatItCanPay) {
    StartOffer(R"({"requirementLevel": 1, "duration": 3600, "offlineDuration": 600, "totalAdCount": 5,
                   "rewardTypeList": ["c_pearl", "c_pearl", "c_pearl"], "rewardAmountList": [1, 2, 3, 4]})");
    EXPECT_EQ(offer->TotalAdCount(), 3);
    for (int i = 0; i < 3; ++i) offer->Claim();
    EXPECT_EQ(Wallet(c_pearl), 6);
    EXPECT_EQ(allClaimed, 1);
    EXPECT_FALSE(offer->IsThereAnyToClaim());
}

// Five seconds below the required level must open nothing. Two level-ups then bring the player to
// level 3, and the offer has 1.2 seconds to notice, without a restart.
TEST_F(WatchTvTest, AnOfferAboveThePlayersLevelWaitsSilentlyAndOpensSoonAfterTheLevel) {
    StartOffer(R"({"requirementLevel": 3, "duration": 3600, "offlineDuration": 600, "totalAdCount": 1,
                   "rewardTypeList": ["c_pearl"], "rewardAmountList": [1]})");
    Seconds(5);
    EXPECT_EQ(openings, 0);
    EXPECT_FALSE(offer->IsThereAnyToClaim());
    for (int level = 0; level < 2; ++level) {
        const auto [experience, needed] = ExperienceManager::GetCurrentAndMaxExp();
        // Gains exactly what the current level still lacks, so each pass raises the player by one
        // level.
        ExperienceManager::Gain(static_cast<float>(needed - experience), true);
    }
    Seconds(1.2);
    EXPECT_EQ(openings, 1);
}

// Whole days are dropped, not turned into hours: 1 day 2 hours shows as 02H, not 26H. A time below
// zero shows as all zeros.
TEST(WatchTvCountdown, ShowsTheHoursWithinTheDay) {
    const std::vector<std::pair<TimeSpan, std::string_view>> cases = {{TimeSpan(0, 1, 5, 9), "01H.05M.09S"},
                                                                      {TimeSpan(1, 2, 5, 9), "02H.05M.09S"},
                                                                      {TimeSpan(0, 0, 0, -3), "00H.00M.00S"}};
    for (const auto& [left, shown] : cases)
        EXPECT_EQ(RWCountdownView::FormatRemaining(left),
                  fmt::format("FOR THE NEXT: <color=#00FF00FF>{}</color>", shown));
}

}  // namespace
}  // namespace zarv
