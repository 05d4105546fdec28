/*
 * Checks how countdowns are written and shortened, and how remote configuration reshapes the
 * shop's deals. The DealConfigs fixture writes a small collection of its own; a test then merges
 * remote JSON or passes parsed entries, applies them to the collection and reads the deals back.
 * Collection() and Direct() load by the same address at each call, so the tests rely on those
 * loads giving the one shared collection, changes included. Deals that stand only in the loop can
 * be looked up once the loop's order has been read, which is why DeserializeOfferDealLoopRemote
 * comes first where they matter. The last test reads the shipped collection instead.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/date_time.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/shell_test.h"
#include "game/shop/deals/offer_deal_configs.h"
#include "game/shop/deals/offer_deal_extensions.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(DealTexts, TheCountdownShowsItsTwoLargestUnits) {
    // Values are cut, not rounded: 59.9 shows 59 seconds. 200000 seconds are 2 days (172800) and
    // 27200 more, which hold 7 whole hours, so the text is 02D.07H. and the minutes are dropped.
    const std::pair<float, std::string_view> cases[] = {
        {0, "00M.00S."},    {59.9f, "00M.59S."}, {3599, "59M.59S."},  {3600, "01H.00M."},
        {5400, "01H.30M."}, {86399, "23H.59M."}, {86400, "01D.00H."}, {200000, "02D.07H."},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(OfferDealExtensions::UpdateCountdown(seconds), text) << seconds;
}

TEST(DealTexts, TimeAwayComesOffACountdownWhateverWayTheClockWent) {
    // A virtual clock fixes now at 10:00:00, so the time away follows from the saved text alone.
    WallClock::UseVirtual(DateTime::Parse("2027-05-01 10:00:00"));
    CountdownService service;
    int completions = 0;
    const auto left = [&](std::optional<std::string> saved) {
        // Each call starts again from 500, while the service and the completion count are shared
        // between calls.
        float countdown = 500;
        service.CalculateCountdown(saved, countdown, [&completions] { ++completions; });
        return countdown;
    };
    // Saved 90 seconds ago: 500 - 90 = 410. The hour away two lines down exceeds the 500 left and
    // stops at 0, not below it.
    EXPECT_FLOAT_EQ(left("2027-05-01 09:58:30"), 410);
    EXPECT_FLOAT_EQ(left("2027-05-01 10:01:00"), 560) << "a clock set back adds the difference";
    EXPECT_FLOAT_EQ(left("2027-05-01 09:00:00"), 0);
    // With no saved time, or one that does not read, there is nothing to take off and the
    // countdown stays as it was.
    EXPECT_FLOAT_EQ(left(std::nullopt), 500);
    EXPECT_FLOAT_EQ(left("yesterday"), 500);
    // The callback ran once for each of the five calls, also where the countdown reached 0 or did
    // not change.
    EXPECT_EQ(completions, 5);
}

/// Deals of the test's own, under the remote values that start-up applies.
class DealConfigs : public ShellTest {
protected:
    void SetUp() override {
        // The files have to be written before a test first calls Collection(), which loads them.
        ShellTest::SetUp();
        // The amounts 10, 20 and 30 differ so that a test can tell which grant a remote amount
        // landed on.
        WriteContent("config/test/direct.json", R"({"category": "Direct", "id": "DeepNeeds", "duration": 600,
            "conditionConfigs": [{"Level": {"requiredLevel": 4}},
                {"Event": {"requiredEvent": {"eventType": "Halloween", "directGrants": [{"currencyAmount": 1}]}}}],
            "grants": [{"currencyType": "c_pearl", "currencyAmount": 10}, {"currencyType": "c_fishbone", "currencyAmount": 20},
                       {"currencyType": "c_bomb", "currencyAmount": 30}]})");
        WriteContent("config/test/sale.json", R"({"category": "DaySale", "id": "SaturdaySale", "duration": 86400,
            "conditionConfigs": [{"Date": {"targetDate": {"dateType": "DayOfWeek", "dayOfWeek": 6}}}],
            "saleAmounts": [{"iapNames": "pearlbag", "bonusAmount": 40}]})");
        WriteContent("config/test/plus_one.json", R"({"category": "PlusOne", "id": "PlusOneCelebration",
            "grants": [{"grants": [{"currencyAmount": 5}]}, {"grants": [{"currencyAmount": 6}]}]})");
        // defaultJson is JSON kept inside a JSON string, hence the second layer of escaping. Its
        // order names QuickStart, which allOfferDeals lacks, and PlusOneCelebration twice; the
        // loop test depends on both. The sale stands in the collection as well as in the loop.
        WriteContent("config/test/deals.json", R"({"offerDealsCollections": ["test/direct", "test/sale"],
            "offerDealsLoop": {"allOfferDeals": ["test/sale", "test/plus_one"]},
            "defaultJson": "{\"OfferDealNames\": [\"PlusOneCelebration\", \"QuickStart\", \"SaturdaySale\", \"PlusOneCelebration\"], \"NextOfferDuration\": 60, \"PurchasedOfferResetDuration\": 120}"})");
    }

    OfferDealCollection& Collection() { return *Asset<OfferDealCollection>::Load("test/deals"); }
    OfferDealDirectConfigs& Direct() {
        // test/direct has to stay first in offerDealsCollections: the reference cast throws if
        // another kind of deal stands there.
        return dynamic_cast<OfferDealDirectConfigs&>(*Collection().offerDealsCollections[0]);
    }
};

TEST_F(DealConfigs, RemoteAmountsAreCopiedByPositionFromTheFirstEntryOfTheDeal) {
    // The QuickStart entry has to be passed over and the second DeepNeeds entry ignored; using
    // either would leave 999 or 500 in a grant.
    remote->Merge(R"({"offerdeals_direct_amounts_v1_12_0": {"Offers": [
        {"Id": "QuickStart", "Grants": [{"currencyAmount": 999}]},
        {"Id": "DeepNeeds", "Grants": [{"currencyAmount": 11, "ratio": 2}, {"currencyAmount": 21}],
         "EventGrants": [{"currencyAmount": 7}]},
        {"Id": "DeepNeeds", "Grants": [{"currencyAmount": 500}, {"currencyAmount": 500}, {"currencyAmount": 500}]}]}})",
                  "test");
    OfferDealCollection& deals = Collection();
    deals.ApplyAllOfferDealsToRemoteAmounts();
    const auto& grants = Direct().grants;
    EXPECT_EQ(grants[0].currencyAmount, 11);
    EXPECT_EQ(grants[0].ratio, 2);
    EXPECT_EQ(grants[1].currencyAmount, 21);
    EXPECT_EQ(grants[2].currencyAmount, 30) << "a grant without a remote counterpart keeps its amount";
    // EventGrants go to another list, the grants inside the deal's event condition, where the
    // shipped amount of 1 becomes 7.
    const auto* event = Conditions::ConditionHelper::FindConditionConfigOfType<Conditions::EventConditionConfig>(
        Direct().conditionConfigs);
    EXPECT_EQ(event->requiredEvent->directGrants[0].currencyAmount, 7);
}

TEST_F(DealConfigs, DealOverridesReachOnlyDirectDealsAndSalesOnlyDaySales) {
    OfferDealCollection& deals = Collection();
    // Reads the loop's order first, since PlusOneCelebration is in no other list and could not be
    // looked up without it.
    deals.DeserializeOfferDealLoopRemote();
    deals.ApplyOfferRemotes(FromJson<std::vector<OfferRemote>>(R"([
        {"id": "DeepNeeds", "levelCondition": 0, "dateTimeCondition": "", "durationInMinutes": 90, "purchaseAmount": 3},
        {"id": "PlusOneCelebration", "durationInMinutes": 1, "purchaseAmount": 9},
        {"id": "SaturdaySale", "durationInMinutes": 1}])"));
    // Remote durations are in minutes and the deal's in seconds: 90 * 60 = 5400.
    EXPECT_EQ(Direct().duration, 5400);
    EXPECT_EQ(Direct().purchasableCount, 3);
    EXPECT_EQ(Direct().conditionConfigs.size(), 2u) << "no level and no date leaves the conditions alone";
    const auto& plusOne =
        dynamic_cast<const OfferDealPlusOneConfigs&>(*deals.GetOfferDeal(OfferDealIdentifiers::PlusOneCelebration));
    // The remote count of 9 is not taken, and below the sale keeps its day of 86400 seconds, not
    // the 60 that one minute would give.
    EXPECT_EQ(plusOne.purchasableCount, 1);
    EXPECT_EQ(deals.GetOfferDeal(OfferDealIdentifiers::SaturdaySale)->duration, 86400);

    // A level and a date rewrite the deal's own conditions, and a date window takes the deal's duration.
    deals.ApplyOfferRemotes(FromJson<std::vector<OfferRemote>>(
        R"([{"id": "DeepNeeds", "levelCondition": 9, "dateTimeCondition": "2027-05-01 10:00:00", "durationInMinutes": 60}])"));
    // Has to follow the remotes, because the date window copies the duration they set: 60 minutes,
    // or 3600 seconds.
    deals.SetDateConditionsExpirationDuration();
    // The level is rewritten in place from 4 to 9 and the date is added at the end, so two
    // conditions become three. The static casts below check no types and rely on this order.
    ASSERT_EQ(Direct().conditionConfigs.size(), 3u);
    EXPECT_EQ(static_cast<Conditions::LevelConditionConfig&>(*Direct().conditionConfigs[0]).requiredLevel, 9);
    auto& date = static_cast<Conditions::DateConditionConfig&>(*Direct().conditionConfigs[2]);
    EXPECT_EQ(date.GetCondition<Conditions::DateCondition>()->ExpirationDuration(), 3600);
    // The window opens at 10:00:00 and lasts 3600 seconds, so this is its last second.
    WallClock::UseVirtual(DateTime::Parse("2027-05-01 10:59:59"));
    EXPECT_TRUE(date.GetCondition().IsConditionMet());

    // The DeepNeeds entry names a direct deal, which has no sale amounts to replace.
    deals.ApplySaleRemotes(FromJson<std::vector<SaleRemote>>(R"([{"id": "SaturdaySale", "isSaleActive": false,
        "saleAmounts": [{"iapNames": "pearlcrate", "bonusAmount": 25}]}, {"id": "DeepNeeds", "saleAmounts": []}])"));
    const auto& sale =
        dynamic_cast<const OfferDealDaySaleConfigs&>(*deals.GetOfferDeal(OfferDealIdentifiers::SaturdaySale));
    // The remote list replaces the shipped one whole: pearlcrate gains 25 and pearlbag loses its
    // 40, although the entry says that the sale is not active.
    EXPECT_EQ(sale.BonusFor(IAPNames::pearlcrate), 25);
    EXPECT_EQ(sale.BonusFor(IAPNames::pearlbag), 0);
}

TEST_F(DealConfigs, RemoteTextsThatDoNotReadOrLackTheirListLeaveTheDealsAsShipped) {
    // In turn: a string holding cut-off JSON, an object without its list, a string holding a
    // cut-off array, and a bare number. Each is valid JSON by itself, so Merge is given
    // well-formed text and the trouble starts where the entry is read.
    const std::string_view texts[] = {R"("{\"Offers\": [")", R"({"Id": "DeepNeeds"})", R"("[1, 2")", R"(7)"};
    for (const std::string_view text : texts) {
        // The doubled braces are literal ones for fmt, and {0} puts the same text under all five
        // keys.
        remote->Merge(fmt::format(R"({{"offer_deals": {0}, "offer_sales": {0}, "offerdeals_direct_amounts_v1_12_0": {0},
            "offerdeals_plusone_amounts_v1_12_0": {0}, "offerdeals_selectable_amounts": {0}}})",
                                  text),
                      "test");
        // As the deals' manager reads them at the start of the scene.
        OfferDealCollection& deals = Collection();
        // A text that does not read gives an empty result here, and nothing is applied.
        if (const auto offers = RemoteManager::GetOfferRemote<OfferRemote>()) deals.ApplyOfferRemotes(*offers);
        if (const auto sales = RemoteManager::GetSaleRemote<SaleRemote>()) deals.ApplySaleRemotes(*sales);
        deals.ApplyAllOfferDealsToRemoteAmounts();

        // The values from SetUp must survive all four passes, which work on the same collection.
        EXPECT_EQ(Direct().duration, 600) << text;
        EXPECT_EQ(Direct().grants[0].currencyAmount, 10) << text;
        const auto* sale =
            dynamic_cast<const OfferDealDaySaleConfigs*>(deals.GetOfferDeal(OfferDealIdentifiers::SaturdaySale));
        EXPECT_EQ(sale->BonusFor(IAPNames::pearlbag), 40) << text;
        // A text that is passed over must still leave a warning in the log.
        EXPECT_THAT(log.TakeWarnings(), Not(testing::IsEmpty())) << text;
    }
}

TEST_F(DealConfigs, TheLoopComesFromRemoteConfigurationThenTheDefaultThenNothing) {
    OfferDealCollection& deals = Collection();
    const auto order = [&deals] {
        std::vector<OfferDealIdentifiers> ids;
        for (const OfferDealConfig& deal : deals.offerDealsLoop.offerDealNames) ids.push_back(deal->id);
        return ids;
    };
    // A deal the loop does not have is skipped; one named twice comes round twice.
    deals.DeserializeOfferDealLoopRemote();
    // Four names give three deals: QuickStart drops out and the others keep their order.
    EXPECT_THAT(order(), ElementsAre(OfferDealIdentifiers::PlusOneCelebration, OfferDealIdentifiers::SaturdaySale,
                                     OfferDealIdentifiers::PlusOneCelebration));
    EXPECT_EQ(deals.offerDealsLoop.nextOfferDuration, 60);

    remote->Merge(R"({"offerdeals_loop": {"OfferDealNames": ["SaturdaySale"], "NextOfferDuration": 5}})", "test");
    deals.DeserializeOfferDealLoopRemote();
    EXPECT_THAT(order(), ElementsAre(OfferDealIdentifiers::SaturdaySale));
    // A remote description replaces the default whole. It names no reset duration, so the value is
    // 0 and not the default's 120.
    EXPECT_EQ(deals.offerDealsLoop.purchasedOfferResetDuration, 0);

    // A description without its list, or that does not read, counts as none.
    remote->Merge(R"({"offerdeals_loop": {"NextOfferDuration": 5}})", "test");
    // Cut off before its closing brackets, so that the default fails along with the remote
    // description merged above.
    deals.defaultJson = "{\"OfferDealNames\": [\"SaturdaySale\"";
    deals.DeserializeOfferDealLoopRemote();
    EXPECT_THAT(order(), ElementsAre());
    // With neither source usable the loop is emptied and its duration set to 9999999; the 5 of the
    // last good description does not linger.
    EXPECT_EQ(deals.offerDealsLoop.nextOfferDuration, 9999999);
    // Exactly one warning is expected, although two descriptions failed.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("loop")));
    EXPECT_EQ(deals.GetOfferDeal(OfferDealIdentifiers::PlusOneCelebration), nullptr)
        << "only the loop's order is searched";
}

TEST_F(DealConfigs, TheShippedDealsAreEachOfTheirOwnKindAndTheLoopIsApart) {
    const OfferDealCollection& deals = *Asset<OfferDealCollection>::Load("shop/deals/collection");
    std::set<OfferDealIdentifiers> ids;
    // insert reports false for an id already in the set. Both lists share the one set, so a deal
    // fails if it is repeated in a list or stands in both.
    for (const OfferDealConfig& deal : deals.offerDealsCollections) EXPECT_TRUE(ids.insert(deal->id).second);
    for (const OfferDealConfig& deal : deals.offerDealsLoop.allOfferDeals)
        EXPECT_TRUE(ids.insert(deal->id).second) << EnumName(deal->id) << " opens by its conditions too";
    // The count is exact: adding or removing a shipped deal means changing it here.
    EXPECT_EQ(ids.size(), 15u);
    const auto loop = OfferDealCollection::DeserializeOfferDealIdentifiers(deals.defaultJson);
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->OfferDealNames->front(), OfferDealIdentifiers::CrazyZarvoffer);
    for (const OfferDealIdentifiers day : {OfferDealIdentifiers::SaturdaySale, OfferDealIdentifiers::ThursdaySale}) {
        // Casting a null pointer gives null, so the assertion below catches a missing deal as well
        // as one of another kind.
        const auto* sale = dynamic_cast<const OfferDealDaySaleConfigs*>(deals.GetOfferDeal(day));
        ASSERT_TRUE(sale) << EnumName(day);
        EXPECT_FALSE(sale->saleAmounts.empty());
        EXPECT_TRUE(Conditions::ConditionHelper::FindConditionConfigOfType<Conditions::DateConditionConfig>(
            sale->conditionConfigs));
    }
}

}  // namespace
}  // namespace zarv
