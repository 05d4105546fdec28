#include <set>

#include "engine/input/screen.h"
#include "game/app/events/offer_deal_events.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/persistence/storage/r_storage.h"
#include "game/shop/deals/offer_deal_button_stack.h"
#include "game/shop/deals/offer_deal_loop.h"
#include "game/shop/deals/offer_deal_manager.h"
#include "game/shop/deals/offer_deal_panels.h"
#include "game/shop/store/shop_controller.h"
#include "support/player_test.h"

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

    // An hour in the background comes off the pause, as an hour closed does.
    game->Away(kHour);
    Wait(1);
    EXPECT_NEAR(Loop().countdown, kHour, 60);
    EXPECT_FALSE(Runs(OfferDealIdentifiers::DeepSeaAvenger));

    // Once the pause has run out, while the game was closed, the next deal of the loop opens.
    Restart(kHour);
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

TEST_F(DealsJourney, ADealThatOpensBehindTheShopWaitsForAFreeScreenAndItsButtonStillOpensIt) {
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

}  // namespace
}  // namespace zarv
