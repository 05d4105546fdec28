#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/scene/application.h"
#include "game/app/events/offer_deal_events.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/persistence/storage/r_storage.h"
#include "game/shop/deals/offer_deal_button_stack.h"
#include "game/shop/deals/offer_deal_extensions.h"
#include "game/shop/deals/offer_deal_loop.h"
#include "game/shop/deals/offer_deal_manager.h"
#include "game/shop/deals/offer_deal_panels.h"
#include "game/shop/store/shop_controller.h"
#include "support/player_test.h"
#include "support/temporary_folder.h"

namespace zarv {
namespace {

constexpr double kHour = 60 * 60;

/// The shipped deals, past the tutorial and its quest, at a level of the test's choosing.
class DealsJourney : public PlayerTest {
protected:
    void StartAtLevel(int shownLevel, DateTime now) {
        dataFolder.Write("storage.json", fmt::format(R"({{"Tutorial": {{"IsFinished": true, "IsEventSent": true}},
            "Player": {{"Level": {{"level": {}}}}},
            "Quest": {{"Quests": [{{"name": "BoneFeast", "detail": {{"isComplete": true, "isHint": true, "state": 2,
                "need": {{"type": 29, "amount": 16, "depositAmount": 16, "collectAmount": 0}}}}}}]}}}})",
                                                     shownLevel - 1));
        options.now = now;
        Start();
        Wait(2);
    }

    static bool Runs(OfferDealIdentifiers id) {
        for (const Ref<OfferDeal>& deal : OfferDealManager::ActiveOfferDeals())
            if (deal && deal->Config().id == id) return true;
        return false;
    }
    static float Left(OfferDealIdentifiers id) {
        for (const Ref<OfferDeal>& deal : OfferDealManager::ActiveOfferDeals())
            if (deal && deal->Config().id == id) return deal->Countdown();
        return 0;
    }
    /// Whether the deal's button stands in the HUD's deals slot, shown or waiting its turn.
    static bool HasButton(OfferDealIdentifiers id) {
        const std::string name = fmt::format("{}Button", EnumName(id));
        return std::ranges::any_of(
            FindInScenes<OfferDealButtonStack>()->Buttons(),
            [&](const Ref<OfferDealButton>& button) { return button->GetObject().Name() == name; });
    }
    static OfferDealState Saved(OfferDealIdentifiers id) { return OfferDealManager::GetOfferDealData(id)->state; }
    static double Pearls() { return EconomyManager::GetCurrencyAmount(CurrencyType::c_pearl); }
    static const OfferDealLoopLocalData& Loop() {
        return *FindInScenes<OfferDealLoopController>(Search::IncludeInactive)->LocalData();
    }

    /// Waits for the deal's turn in the HUD's deals slot, and taps its button.
    void PressItsButton(OfferDealIdentifiers id) {
        const std::string button = fmt::format("{}Button", EnumName(id));
        ASSERT_TRUE(game->RunUntil([&] { return OnScreen(button).has_value(); }, 60)) << button;
        Press(button);
    }

    /// Opens the deal from its HUD button and buys it on the store's sheet.
    void BuyFromItsButton(OfferDealIdentifiers id) {
        PressItsButton(id);
        Wait(0.5);
        Press("DealPanel/Body/Panel/Content/Buy");
        Wait(0.5);

        Press("Sheet/Buy");
        Wait(2);
        // What the deal paid shows on the reward pop-up.
        Press("Collect");
        Wait(2);
    }
};

TEST_F(DealsJourney, ADaySaleOpensOnItsWeekdayAndTheShopPaysItsBonusUntilTheDayIsOut) {
    StartAtLevel(2, DateTime::Parse("2027-03-05 22:00:00"));  // a Friday
    CloseDealPanels();
    EXPECT_FALSE(Runs(OfferDealIdentifiers::SaturdaySale));
    EXPECT_FALSE(OfferDealManager::HasAnySaleOfferDeal());
    EXPECT_FALSE(OnScreen("ShopButton/Sale"));

    // Past midnight the sale runs for the rest of Saturday, its button in the HUD and its badge on the shop's.
    Restart(3 * kHour);
    Wait(2);
    ASSERT_TRUE(Runs(OfferDealIdentifiers::SaturdaySale));
    EXPECT_FALSE(Runs(OfferDealIdentifiers::ThursdaySale));
    EXPECT_TRUE(OfferDealManager::GetCurrentSaleOfferDeal());
    CloseDealPanels();
    EXPECT_TRUE(OnScreen("ShopButton/Sale"));
    // Another deal's close says that a sale ended; the badge answers to the sales still running.
    EventManager::OfferDeal::OnSaleOfferDealEnded.Invoke();
    Wait(0.1);
    EXPECT_TRUE(OnScreen("ShopButton/Sale"));

    // Its panel sends the player to the shop's pearls, where each pack shows what the sale adds.
    PressItsButton(OfferDealIdentifiers::SaturdaySale);
    Wait(0.5);
    EXPECT_TRUE(OnScreen("UP TO 50% BONUS") || OnScreen("DealPanel/Body/Panel/Content/Offer/Bonus"));
    Press("TO THE SHOP");
    Wait(1.5);
    EXPECT_TRUE(FindInScenes<UIShopController>(Search::IncludeInactive)->IsShown());
    EXPECT_TRUE(Runs(OfferDealIdentifiers::SaturdaySale)) << "the sale's button does not close it";
    Press("Shop/Frame/Close");
    Wait(1);
    Press("ShopButton");
    Wait(1.5);
    EXPECT_TRUE(OnScreen("+40%"));
    Press("Shop/Frame/Close");
    Wait(1);

    // Its window sets what is left after a restart: an hour away takes an hour off, not two.
    const float left = Left(OfferDealIdentifiers::SaturdaySale);
    Restart(kHour);
    Wait(2);
    EXPECT_NEAR(Left(OfferDealIdentifiers::SaturdaySale), left - kHour, 30);
    CloseDealPanels();

    // On Sunday it is over, and the shop pays plain amounts again.
    Restart(24 * kHour);
    Wait(2);
    EXPECT_FALSE(Runs(OfferDealIdentifiers::SaturdaySale));
    EXPECT_EQ(Saved(OfferDealIdentifiers::SaturdaySale), OfferDealState::Inactive);
    EXPECT_FALSE(OfferDealManager::HasAnySaleOfferDeal());
    CloseDealPanels();
    EXPECT_FALSE(OnScreen("ShopButton/Sale"));
}

TEST_F(DealsJourney, ALoopedDealIsOfferedBoughtToItsLimitAndFollowedByTheNext) {
    StartAtLevel(3, DateTime::Parse("2027-03-01 10:00:00"));  // a Monday
    ASSERT_TRUE(Runs(OfferDealIdentifiers::CrazyZarvoffer));
    EXPECT_EQ(Loop().state, OfferDealLoopState::HasOffer);
    CloseDealPanels();

    // Two may be bought: the first pays and leaves it running; the pause before the next deal starts at once.
    const double pearls = Pearls();
    BuyFromItsButton(OfferDealIdentifiers::CrazyZarvoffer);
    EXPECT_EQ(Pearls(), pearls + 120);
    EXPECT_TRUE(Runs(OfferDealIdentifiers::CrazyZarvoffer));
    EXPECT_EQ(Saved(OfferDealIdentifiers::CrazyZarvoffer), OfferDealState::Purchased);
    EXPECT_EQ(Loop().CurrentOfferID(), OfferDealIdentifiers::DeepSeaAvenger);
    EXPECT_EQ(Loop().state, OfferDealLoopState::Countdown);

    // The second closes it, and moves the loop on no further.
    BuyFromItsButton(OfferDealIdentifiers::CrazyZarvoffer);
    EXPECT_EQ(Pearls(), pearls + 240);
    EXPECT_FALSE(Runs(OfferDealIdentifiers::CrazyZarvoffer));
    EXPECT_FALSE(HasButton(OfferDealIdentifiers::CrazyZarvoffer));
    EXPECT_EQ(Loop().CurrentOfferID(), OfferDealIdentifiers::DeepSeaAvenger);
    EXPECT_GT(Loop().countdown, 2 * kHour - 60);

    // Time in the background leaves a running pause alone: it counts on only while the game plays, and coming back
    // again and again neither takes the time away off it nor starts its second over.
    const float paused = Loop().countdown;
    const double played = Time::Now();
    for (int away = 0; away < 6; ++away) {
        game->Away(kHour);
        Wait(0.5);
    }
    EXPECT_NEAR(Loop().countdown, paused - (Time::Now() - played), 1.5);
    EXPECT_EQ(Loop().state, OfferDealLoopState::Countdown);
    EXPECT_FALSE(Runs(OfferDealIdentifiers::DeepSeaAvenger));

    // Once the pause has run out, while the game was closed, the next deal of the loop opens.
    Restart(2 * kHour);
    Wait(2);
    EXPECT_TRUE(Runs(OfferDealIdentifiers::DeepSeaAvenger));
    EXPECT_FALSE(Runs(OfferDealIdentifiers::CrazyZarvoffer));
    EXPECT_EQ(Loop().state, OfferDealLoopState::HasOffer);
    CloseDealPanels();
    EXPECT_TRUE(HasButton(OfferDealIdentifiers::DeepSeaAvenger));

    // A deal left running counts on while the game is closed.
    const float left = Left(OfferDealIdentifiers::DeepSeaAvenger);
    Restart(kHour);
    Wait(2);
    EXPECT_NEAR(Left(OfferDealIdentifiers::DeepSeaAvenger), left - kHour, 10);
}

TEST_F(DealsJourney, ManyRunningDealsTakeTurnsOnOneButtonOfTheRightColumn) {
    StartAtLevel(8, DateTime::Parse("2027-03-01 10:00:00"));
    EXPECT_TRUE(game->RunUntil([] { return OnScreen("DealPanel/Body/Panel/Close").has_value(); }, 10))
        << "the opening shows the new deals once it has shown its own";
    CloseDealPanels();
    const std::vector<Ref<OfferDealButton>> buttons = FindInScenes<OfferDealButtonStack>()->Buttons();
    ASSERT_GE(buttons.size(), 4u);
    EXPECT_TRUE(OnScreen(std::to_string(buttons.size()))) << "the badge counts them";

    std::set<std::string> shown;
    for (int look = 0; look < static_cast<int>(buttons.size()) * 5; ++look) {
        Wait(1);
        std::vector<ScreenItem> onScreen;
        std::ranges::copy_if(QueryScreen(), std::back_inserter(onScreen), [](const ScreenItem& item) {
            return item.pressable && item.path.find("/DealButtons/") != std::string::npos;
        });
        ASSERT_EQ(onScreen.size(), 1u);
        EXPECT_GT(onScreen.front().pixels.min.x, Screen::Width() * 0.75f) << "it keeps to the right column";
        shown.insert(onScreen.front().object->Name());
    }
    EXPECT_EQ(shown.size(), buttons.size()) << "each has its turn";
}

/// The countdown that an open deal's panel shows, and the deal's panel; none while no panel is open.
std::optional<std::pair<std::string, const OfferDealPanelBase*>> ShownCountdown() {
    for (const ScreenItem& item : QueryScreen()) {
        if (item.path.find("DealPanel") == std::string::npos || !item.path.ends_with("Clock/Text")) continue;
        for (const Transform* up = &item.object->GetTransform(); up; up = up->Parent()) {
            if (const auto* panel = up->Find<OfferDealPanelBase>()) return std::pair{item.text, panel};
        }
    }
    return std::nullopt;
}

// A closed panel is not written every second of its deal's countdown: it shows the countdown as it stands whenever it
// opens, by its button or by the queue, and follows it while it is open.
TEST_F(DealsJourney, ADealsPanelShowsItsCountdownAsItStandsWheneverItOpens) {
    StartAtLevel(3, DateTime::Parse("2027-03-01 10:00:00"));
    ASSERT_TRUE(Runs(OfferDealIdentifiers::CrazyZarvoffer));
    ASSERT_TRUE(Runs(OfferDealIdentifiers::QuickStart));
    CloseDealPanels();
    const auto readsItsCountdown = [](OfferDealIdentifiers id) {
        const auto shown = ShownCountdown();
        if (!shown || shown->second->LocalData()->configs->id != id) return testing::AssertionFailure() << "closed";
        const std::string left = OfferDealExtensions::UpdateCountdown(Left(id));
        if (shown->first.find(left) == std::string::npos)
            return testing::AssertionFailure() << shown->first << " where " << left << " is left";
        return testing::AssertionSuccess() << shown->first;
    };
    // Five minutes left, which the panel writes to the second.
    game->Away(Left(OfferDealIdentifiers::CrazyZarvoffer) - 300);
    Wait(2);

    PressItsButton(OfferDealIdentifiers::CrazyZarvoffer);
    Wait(0.5);
    EXPECT_TRUE(readsItsCountdown(OfferDealIdentifiers::CrazyZarvoffer));
    const std::string opened = ShownCountdown()->first;
    Wait(2);
    EXPECT_TRUE(readsItsCountdown(OfferDealIdentifiers::CrazyZarvoffer));
    EXPECT_NE(ShownCountdown()->first, opened) << "an open panel follows its countdown";

    CloseDealPanels();
    Wait(5);
    PressItsButton(OfferDealIdentifiers::CrazyZarvoffer);
    Wait(0.5);
    EXPECT_TRUE(readsItsCountdown(OfferDealIdentifiers::CrazyZarvoffer));

    // The next start shows the first deal by the queue, some seconds after its panel was made.
    CloseDealPanels();
    game->Away(Left(OfferDealIdentifiers::QuickStart) - 300);
    Restart();
    ASSERT_TRUE(game->RunUntil([] { return ShownCountdown().has_value(); }, 15));
    EXPECT_TRUE(readsItsCountdown(OfferDealIdentifiers::QuickStart));
}

TEST_F(DealsJourney, ADealThatOpensBehindTheShopWaitsForAFreeScreenAndItsButtonStillOpensIt) {
    // The shop's button shows from the first level here, so that the shop is up as the deal's level comes.
    dataFolder.Write("no-cinematic.json", R"({"level2_divozi_cinematic_sequence_activation": false,
        "linear_quest_enabled": false, "shop_open_level": 1})");
    StartAtLevel(1, DateTime::Parse("2027-03-01 10:00:00"));
    CloseDealPanels();
    ASSERT_FALSE(Runs(OfferDealIdentifiers::QuickStart));
    Press("ShopButton");
    Wait(1);

    // The level-up that opens the deal comes up over the shop; the shop is still up when it closes.
    while (ExperienceManager::GetShowingLevel() == 1) ExperienceManager::Gain(20, true);
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("Continue").has_value(); }, 15));
    Press("Continue");
    Wait(3);
    ASSERT_TRUE(Runs(OfferDealIdentifiers::QuickStart));
    EXPECT_FALSE(OnScreen("DealPanel/Body/Panel/Close")) << "nothing comes up over the shop";
    EXPECT_TRUE(FindInScenes<UIShopController>(Search::IncludeInactive)->IsShown());

    Press("Shop/Frame/Close");
    Wait(3);
    EXPECT_FALSE(OnScreen("DealPanel/Body/Panel/Close")) << "it waits for the next pause, not for the shop";
    PressItsButton(OfferDealIdentifiers::QuickStart);
    Wait(0.5);
    EXPECT_TRUE(OnScreen("DealPanel/Body/Panel/Close"));

    // The next start is such a pause.
    Press("DealPanel/Body/Panel/Close");
    Restart();
    Wait(2);
    EXPECT_TRUE(OnScreen("DealPanel/Body/Panel/Close"));
}

/// Deals of the shipped content changed by the test, laid over it.
class ChangedDealsJourney : public DealsJourney {
protected:
    ChangedDealsJourney() { options.contentFolders = {overlay.Path(), Application::ShippedContentFolder()}; }

    /// What the panel of that deal shows of it, on screen: the texts below its offer.
    std::vector<std::string> OfferTexts() const {
        std::vector<std::string> texts;
        for (const ScreenItem& item : QueryScreen()) {
            if (item.path.find("DealPanel/Body/Panel/Content/Offer/") != std::string::npos && !item.text.empty())
                texts.push_back(item.text);
        }
        return texts;
    }

    TemporaryFolder overlay;
};

/// Six grants for a panel of four places, and a sale whose remote list of bonuses is empty.
TEST_F(ChangedDealsJourney, APanelShowsTheGrantsItHasRoomForAndASaleWithoutBonusesSaysNone) {
    overlay.Write("config/shop/deals/deep_needs.json", R"({"dealTemplate": "deals/direct", "category": "Direct",
        "id": "DeepNeeds", "duration": 259200, "description": "DEEP NEEDS", "buttonIcon": "icons/deals/deep_needs",
        "conditionConfigs": [{"Level": {"requiredLevel": 9}}, {"Tutorial_Complete": {}}], "purchasableCount": 1,
        "productData": "shop/products/offerdealdeepneeds",
        "grants": [{"currencyType": "c_deep_bone", "currencyAmount": 1500}, {"currencyType": "c_bomb", "currencyAmount": 15},
                   {"currencyType": "key_deepbone", "currencyAmount": 3}, {"currencyType": "c_pearl", "currencyAmount": 250},
                   {"currencyType": "c_fishbone", "currencyAmount": 7777}, {"currencyType": "c_shell_blue", "currencyAmount": 66}]})");
    dataFolder.Write("remote.json",
                     R"({"level2_divozi_cinematic_sequence_activation": false, "linear_quest_enabled": false,
        "offer_sales": [{"id": "SaturdaySale", "isSaleActive": true, "saleAmounts": []}]})");
    options.remoteConfig = dataFolder.Path() / "remote.json";
    StartAtLevel(10, DateTime::Parse("2027-03-06 10:00:00"));  // a Saturday
    CloseDealPanels();
    ASSERT_TRUE(Runs(OfferDealIdentifiers::DeepNeeds));
    ASSERT_TRUE(Runs(OfferDealIdentifiers::SaturdaySale));

    PressItsButton(OfferDealIdentifiers::DeepNeeds);
    Wait(1);
    EXPECT_THAT(OfferTexts(), testing::ElementsAre("1.5k", "15", "3", "250"));
    Press("DealPanel/Body/Panel/Close");
    Wait(1);

    PressItsButton(OfferDealIdentifiers::SaturdaySale);
    Wait(1);
    EXPECT_THAT(OfferTexts(), testing::ElementsAre("UP TO 0% BONUS"));
}

/// During a live event the Lucky Pick shows the event's packs, and all three together pay what it shows.
TEST_F(ChangedDealsJourney, TheLotOfAPickDealPaysThePacksItShowsDuringAnEvent) {
    namespace fs = std::filesystem;
    const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
    fs::copy(project / "tests/journeys/sturdiness/saves/late", dataFolder.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Halloween runs on the shipped schedule from the first of March.
    const auto pack = [](std::string_view type, std::string_view product, int pearls) {
        return fmt::format(R"({{"type": "{}", "productData": "shop/products/offerdeallucky{}",
            "grants": [{{"currencyType": "c_pearl", "currencyAmount": {}}}]}})",
                           type, product, pearls);
    };
    overlay.Write(
        "config/shop/deals/lucky_offer.json",
        fmt::format(R"({{"dealTemplate": "deals/selectable", "category": "Selectable", "id": "LuckyOffer",
        "duration": 172800, "description": "LUCKY OFFER", "buttonIcon": "icons/deals/chest", "purchasableCount": 3,
        "conditionConfigs": [{{"Level": {{"requiredLevel": 4}}}}, {{"Tutorial_Complete": {{}}}},
            {{"Event": {{"requiredEvent": {{"eventType": "Halloween", "selectableGrants": [{}, {}, {}, {}]}}}}}}],
        "grants": [{}, {}, {}, {}]}})",
                    pack("Small", "offersmall", 11), pack("Medium", "offermedium", 22), pack("Large", "offerlarge", 33),
                    pack("All", "offerall", 0), pack("Small", "offersmall", 100), pack("Medium", "offermedium", 300),
                    pack("Large", "offerlarge", 700), pack("All", "offerall", 0)));
    options.now = DateTime::Parse("2027-03-01 10:00:00");
    Start();
    Wait(2);
    CloseDealPanels();
    ASSERT_TRUE(Runs(OfferDealIdentifiers::LuckyOffer));
    const double pearls = Pearls();

    PressItsButton(OfferDealIdentifiers::LuckyOffer);
    Wait(1);
    EXPECT_THAT(OfferTexts(), testing::IsSupersetOf({"11", "22", "33"}));
    Press("DealPanel/Body/Panel/Content/Buy");
    Wait(0.5);
    Press("Sheet/Buy");
    Wait(2);
    EXPECT_EQ(Pearls(), pearls + 11 + 22 + 33);
    log.TakeWarnings();
    log.TakeInfos();
}

/// A deal whose countdown has run out is done with its record: a later opening of the same deal owns it.
TEST_F(DealsJourney, AFinishedDealLeavesItsRecordToTheNextOpening) {
    StartAtLevel(3, DateTime::Parse("2027-03-01 10:00:00"));  // a Monday
    ASSERT_TRUE(Runs(OfferDealIdentifiers::CrazyZarvoffer));
    CloseDealPanels();
    // The deal runs out while the game is in the background.
    game->Away(Left(OfferDealIdentifiers::CrazyZarvoffer) + 60);
    Wait(2);
    ASSERT_FALSE(Runs(OfferDealIdentifiers::CrazyZarvoffer));
    ASSERT_EQ(Saved(OfferDealIdentifiers::CrazyZarvoffer), OfferDealState::Inactive);

    // Its next opening writes the record anew; the finished object neither takes time off it nor saves over it.
    const std::string opened = DateTime::Now().ToString();
    OfferDealManager::SetOfferDealData(
        OfferDealIdentifiers::CrazyZarvoffer,
        std::make_shared<OfferDealData>(OfferDealData{
            .state = OfferDealState::Active, .purchasedCount = 0, .countdown = 500, .offlineString = opened}));
    game->Away(100);
    Wait(2);
    const std::shared_ptr<OfferDealData> record =
        OfferDealManager::GetOfferDealData(OfferDealIdentifiers::CrazyZarvoffer);
    EXPECT_EQ(record->state, OfferDealState::Active);
    EXPECT_EQ(record->countdown, 500);
    EXPECT_EQ(record->offlineString, opened);
}

}  // namespace
}  // namespace zarv
