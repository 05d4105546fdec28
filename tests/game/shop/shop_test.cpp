#include <filesystem>

#include "engine/scene/application.h"
#include "engine/ui/scroll_view.h"
#include "game/app/events/iap_shop_events.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/progression/liveevents/runtime_event_system.h"
#include "game/shop/store/iap_shop_manager.h"
#include "game/shop/store/offer_manager.h"
#include "game/shop/store/shop_controller.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kHour = 60 * 60;

/// The shipped shop, worked by touch, with its store answering on its sheet.
class ShopJourney : public PlayerTest {
protected:
    ShopJourney() {
        // The shop's button shows from the first level here, so that a new game can go straight to the shop.
        dataFolder.Write("no-cinematic.json", R"({"level2_divozi_cinematic_sequence_activation": false,
            "linear_quest_enabled": false, "shop_open_level": 1})");
    }
    /// The shop as shipped, opening at the second level.
    void KeepTheShopsLevel() {
        dataFolder.Write("no-cinematic.json",
                         R"({"level2_divozi_cinematic_sequence_activation": false, "linear_quest_enabled": false})");
    }
    static double Amount(CurrencyType type) { return EconomyManager::GetCurrencyAmount(type); }
    static UIShopController& Shop() { return *FindInScenes<UIShopController>(Search::IncludeInactive); }

    void OpenShop() {
        Press("ShopButton");
        Wait(1);
        ASSERT_TRUE(Shop().IsShown());
    }

    /// Scrolls the shown tab until the tile's button is on screen, and taps it. `tile` counts from 0 in the panel.
    void TapTile(std::string_view panel, int tile) {
        const std::string prefix = fmt::format("/{}/Items/", panel);
        for (int step = 0; step <= 21; ++step) {
            std::vector<ScreenItem> buttons;
            for (const ScreenItem& item : QueryScreen()) {
                if (item.pressable && item.path.find(prefix) != std::string::npos && item.path.ends_with("/Buy"))
                    buttons.push_back(item);
            }
            if (std::ssize(buttons) > tile && buttons[std::size_t(tile)].pixels.Height() > 30) {
                game->Tap(buttons[std::size_t(tile)].pixels.Center());
                Wait(0.5);
                return;
            }
            for (ScrollView* list : FindAllInScenes<ScrollView>())
                list->SetVerticalPosition(std::max(0.f, 1 - float(step) / 20));
            Wait(0.1);
        }
        std::string seen;
        for (const ScreenItem& item : QueryScreen()) {
            if (item.path.find(prefix) != std::string::npos)
                seen += item.path + (item.pressable ? " (pressable)\n" : "\n");
        }
        FAIL() << "no tile " << tile << " of " << panel << " came on screen; seen:\n" << seen;
    }
};

TEST_F(ShopJourney, ABundleBoughtByTouchPaysItsGrantsOnceAndIsKept) {
    Start();
    const double bones = Amount(CurrencyType::c_fishbone);
    const double pearls = Amount(CurrencyType::c_pearl);
    OpenShop();
    TapTile("Bundles", 0);
    Press("Buy");
    Wait(2);
    EXPECT_EQ(Amount(CurrencyType::c_fishbone), bones + 2000);
    EXPECT_EQ(Amount(CurrencyType::c_pearl), pearls + 40);
    EXPECT_EQ(Amount(CurrencyType::c_shell_blue), 20);
    EXPECT_THAT(Analytics("iap_item_purchased"), ElementsAre(HasSubstr(R"("item_name":"bundlesmall")")));

    Restart();
    EXPECT_EQ(Amount(CurrencyType::c_fishbone), bones + 2000);
    EXPECT_EQ(Amount(CurrencyType::c_pearl), pearls + 40);
}

TEST_F(ShopJourney, APackForPearlsIsPaidOnceHoweverFastTheConfirmationIsTapped) {
    KeepTheShopsLevel();
    Start();
    EconomyManager::SetCurrencyAmount(CurrencyType::c_pearl, 100);
    const double bones = Amount(CurrencyType::c_fishbone);
    // Below the shop's level its button is hidden, and only another door opens it, as a deal's button does.
    ASSERT_FALSE(OnScreen("ShopButton"));
    Shop().Activate();
    Wait(1);
    ASSERT_TRUE(Shop().IsShown());
    TapTile("BonesAndShells", 1);
    ASSERT_TRUE(OnScreen("Yes, buy it"));
    const Vec2 yes = OnScreen("Yes, buy it")->pixels.Center();
    game->Tap(yes);
    game->Tap(yes);
    game->Tap(yes);
    Wait(1);
    EXPECT_EQ(Amount(CurrencyType::c_pearl), 80) << "one pack's price";
    EXPECT_GT(Amount(CurrencyType::c_fishbone), bones);
    const double afterOne = Amount(CurrencyType::c_fishbone);
    Press("Collect");
    Wait(0.5);

    // Too poor for the next: nothing is asked or bought, and below the shop's level no pearls are offered either.
    EconomyManager::SetCurrencyAmount(CurrencyType::c_pearl, 5);
    TapTile("BonesAndShells", 1);
    EXPECT_FALSE(OnScreen("Yes, buy it"));
    EXPECT_FALSE(OnScreen("Not enough?"));
    EXPECT_EQ(Amount(CurrencyType::c_fishbone), afterOne);
}

/// The shop is put away; the upgrades ask it for what the player lacks.
TEST_F(ShopJourney, AnUpgradeThatCannotBePaidOffersAPackForPearlsThatCanBeBoughtThere) {
    // At the shop's level, past the quest that opens the upgrades.
    dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true, "IsEventSent": true},
        "Player": {"Level": {"level": 2}},
        "Quest": {"Quests": [{"name": "Abyss", "detail": {"isComplete": true, "isHint": true, "state": 2}}]}})");
    Start();
    CloseDealPanels();
    EconomyManager::SetCurrencyAmount(CurrencyType::c_fishbone, 0);
    EconomyManager::SetCurrencyAmount(CurrencyType::c_pearl, 100);
    Press("OpenUpgrades");
    Wait(1);
    Press("Upgrades/Body/Panel/Content/CargoCapacity/Buy");
    Wait(1);
    ASSERT_TRUE(OnScreen("Not enough?"));
    // A pack sold for pearls, not the free gift of the same amount.
    EXPECT_FALSE(OnScreen("FREE GIFT"));
    EXPECT_FALSE(OnScreen("TopUpCurrency/Body/Panel/Content/Packs/Second"));
    Press("TopUpCurrency/Body/Panel/Content/Packs/First/Buy");
    Wait(1);
    Press("Yes, buy it");
    Wait(1);
    EXPECT_LT(Amount(CurrencyType::c_pearl), 100);
    EXPECT_GT(Amount(CurrencyType::c_fishbone), 0);
    EXPECT_FALSE(OnScreen("Not enough?")) << "the top-up goes once its pack is bought";
}

TEST_F(ShopJourney, RestoringPurchasesAgainAndAgainRedrawsTheShopWithoutDoublingItsButtons) {
    Start();
    for (int request = 0; request < 3; ++request) EventManager::IAPShop::OnRestorePurchases.Invoke();
    Wait(31);  // the store on this machine never answers a restore, and the wait for it runs out
    EconomyManager::SetCurrencyAmount(CurrencyType::c_pearl, 100);
    const double bones = Amount(CurrencyType::c_fishbone);
    OpenShop();
    TapTile("BonesAndShells", 0);
    const double gift = Amount(CurrencyType::c_fishbone) - bones;
    EXPECT_THAT(Analytics("free_gift_collected"), testing::SizeIs(1));
    Press("Collect");
    Wait(0.5);
    TapTile("BonesAndShells", 1);
    Press("Yes, buy it");
    Wait(1);
    EXPECT_EQ(Amount(CurrencyType::c_pearl), 80) << "one pack's price, once";
    const double pack = Amount(CurrencyType::c_fishbone) - bones - gift;
    Press("Collect");
    Wait(0.5);

    // The same taps in a shop that was never redrawn pay the same.
    Restart(5 * kHour);
    EconomyManager::SetCurrencyAmount(CurrencyType::c_pearl, 100);
    const double before = Amount(CurrencyType::c_fishbone);
    OpenShop();
    TapTile("BonesAndShells", 0);
    EXPECT_EQ(Amount(CurrencyType::c_fishbone) - before, gift);
    Press("Collect");
    Wait(0.5);
    TapTile("BonesAndShells", 1);
    Press("Yes, buy it");
    Wait(1);
    EXPECT_EQ(Amount(CurrencyType::c_fishbone) - before - gift, pack);
}

TEST_F(ShopJourney, AFreeGiftComesBackWhenItsCooldownHasRunOutWhileTheGameWasClosed) {
    Start();
    const double bones = Amount(CurrencyType::c_fishbone);
    OpenShop();
    TapTile("BonesAndShells", 0);
    const double gift = Amount(CurrencyType::c_fishbone) - bones;
    EXPECT_GT(gift, 0);
    EXPECT_THAT(Analytics("free_gift_collected"), ElementsAre(HasSubstr("c_fishbone")));
    Press("Collect");
    Wait(0.5);

    // Collected: it counts down and cannot be taken again.
    TapTile("BonesAndShells", 0);
    EXPECT_EQ(Amount(CurrencyType::c_fishbone), bones + gift);

    Restart(2 * kHour);
    OpenShop();
    TapTile("BonesAndShells", 0);
    EXPECT_EQ(Amount(CurrencyType::c_fishbone), bones + gift) << "half of the cooldown has passed";

    Restart(2 * kHour + 10);
    OpenShop();
    TapTile("BonesAndShells", 0);
    EXPECT_GT(Amount(CurrencyType::c_fishbone), bones + gift) << "the cooldown ran out while the game was closed";
}

TEST_F(ShopJourney, AFreeGiftsCooldownRunsOnWhileTheGameIsInTheBackground) {
    Start();
    const double bones = Amount(CurrencyType::c_fishbone);
    OpenShop();
    TapTile("BonesAndShells", 0);
    const double gift = Amount(CurrencyType::c_fishbone) - bones;
    ASSERT_GT(gift, 0);
    Press("Collect");
    Wait(0.5);

    // Away twice, each time for less than the cooldown: the two spells add up, and nothing is lost to the saves
    // written as the game went away.
    game->Away(2 * kHour);
    Wait(1);
    TapTile("BonesAndShells", 0);
    EXPECT_EQ(Amount(CurrencyType::c_fishbone), bones + gift) << "half of the cooldown has passed";
    game->Away(2 * kHour + 10);
    Wait(1);
    TapTile("BonesAndShells", 0);
    EXPECT_GT(Amount(CurrencyType::c_fishbone), bones + gift) << "the cooldown ran out in the background";
}

TEST_F(ShopJourney, AnUpgradeBoughtInTheShopRaisesItsStatForGood) {
    Start();
    EconomyManager::SetCurrencyAmount(CurrencyType::c_pearl, 100);
    const double experience = StatManager::GetStatByName(StatName::ExperienceBonus).Value();
    OpenShop();
    TapTile("Upgrades", 0);
    Press("Yes, buy it");
    Wait(0.5);
    EXPECT_EQ(Amount(CurrencyType::c_pearl), 60);
    EXPECT_EQ(IAPShopManager::GetShopUpgradeLevel(ShopUpgradeType::ExtraXP).level, 1);
    const double raised = StatManager::GetStatByName(StatName::ExperienceBonus).Value();
    EXPECT_GT(raised, experience);
    EXPECT_THAT(Analytics("upgrade_made"), ElementsAre(HasSubstr("extraxp")));

    Restart();
    EXPECT_EQ(StatManager::GetStatByName(StatName::ExperienceBonus).Value(), raised);
}

TEST_F(ShopJourney, ASeasTabOpensWithTheFirstOfItsCurrenciesAndRemembersIt) {
    Start();
    ASSERT_FALSE(Shop().Level1Tab().DidOpened());
    EconomyManager::IncreaseCurrency(CurrencyType::c_bottle_white, 3, "test");
    EXPECT_TRUE(Shop().Level1Tab().DidOpened());
    EXPECT_THAT(*IAPShopManager::GetShopTabCurrencyData("Level1").openedCurrencies,
                ElementsAre(CurrencyType::c_bottle_white));

    // A request for the shop at that currency opens the tab there, and its gift is taken by touch.
    EventManager::IAPShop::OnIAPShopGoFindTo.Invoke(CurrencyType::c_bottle_white);
    Wait(1);
    ASSERT_TRUE(Shop().IsShown());
    TapTile("Coral", 0);
    EXPECT_EQ(Amount(CurrencyType::c_bottle_white), 3 + 25);

    Restart();
    EXPECT_TRUE(Shop().Level1Tab().DidOpened());
}

/// Remote lists shorter than the levels, or empty, at the Deep Sea's late level 14.
TEST_F(ShopJourney, OfferAmountsHoldToTheEndsOfTheirRemoteLists) {
    namespace fs = std::filesystem;
    const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
    fs::copy(project / "tests/journeys/sturdiness/saves/throne", dataFolder.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    dataFolder.Write("remote.json", R"({"pearl_offer": "{\"multiplier\": 2, \"offers\": [5, 7]}",
        "fishbone_rewarded_offer_multiplier_list": "", "rewarded_offer_multipliers_v124": "",
        "deepbone_rewarded_offer_multipliers": ""})");
    options.remoteConfig = dataFolder.Path() / "remote.json";
    options.now = DateTime::Parse("2027-03-01 14:00:00");
    Start();
    OfferManager& offers = *FindInScenes<OfferManager>(Search::IncludeInactive);
    EXPECT_EQ(offers.GetCalculatedPearl(), 14) << "the last entry, for every level past the list";
    EXPECT_EQ(offers.GetOffer(OfferName::Pearl_Rewarded)->amount, 14);
    for (const OfferName rewarded : {OfferName::FishBone_Rewarded, OfferName::DeepBone_Rewarded})
        EXPECT_EQ(offers.GetOffer(rewarded)->amount, 0)
            << "no factors leave the shipped amount: " << EnumName(rewarded);
    log.TakeWarnings();
}

/// The autoplayer's game at level 6 on the shipped schedule: Halloween runs from 1 to 11 March 2027, and Christmas
/// from the 15th.
class EventShopJourney : public ShopJourney {
protected:
    EventShopJourney() {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves/late", dataFolder.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        options.now = DateTime::Parse("2027-03-01 10:00:00");
    }

    /// The live events' panels that the main tab shows.
    static std::vector<std::string> EventPanels() {
        std::vector<std::string> titles;
        for (UIShopPanel* panel : Shop().MainTab().Panels()) {
            if (panel->DidEventPanel()) titles.push_back(panel->Configs().title);
        }
        return titles;
    }
};

TEST_F(EventShopJourney, TheRunningEventSellsItsCurrencyInTheShopUntilItEnds) {
    Start();
    ASSERT_EQ(FindInScenes<RuntimeEventSystem>()->currentEventType, RuntimeEventType::Halloween);
    CloseDealPanels();
    OpenShop();
    EXPECT_THAT(EventPanels(), ElementsAre("Halloween Market"));
    // It stands after the special offers that lead the tab.
    const std::vector<UIShopPanel*>& panels = Shop().MainTab().Panels();
    const auto at = std::ranges::find_if(panels, [](const UIShopPanel* panel) { return panel->DidEventPanel(); });
    ASSERT_NE(at, panels.end());
    ASSERT_NE(at, panels.begin());
    EXPECT_EQ(at - panels.begin(), 2);
    EXPECT_TRUE((*std::prev(at))->Configs().IsSpecialPanel());
    EXPECT_TRUE(OnScreen("+5 FREE")) << "the pearls that come with the smallest pack";

    const double candy = Amount(CurrencyType::e_halloween_candycorn);
    const double pearls = Amount(CurrencyType::c_pearl);
    TapTile("EventPanel", 0);
    Press("Buy");
    Wait(2);
    EXPECT_EQ(Amount(CurrencyType::e_halloween_candycorn), candy + 100);
    EXPECT_EQ(Amount(CurrencyType::c_pearl), pearls + 5);
    EXPECT_THAT(Analytics("iap_item_purchased"), ElementsAre(HasSubstr(R"("item_name":"eventmarkethalloween1")")));

    // Across a restart the pack stays paid once, and the panel is there again.
    Restart(3600);
    EXPECT_EQ(Amount(CurrencyType::e_halloween_candycorn), candy + 100);
    EXPECT_EQ(Amount(CurrencyType::c_pearl), pearls + 5);
    EXPECT_THAT(EventPanels(), ElementsAre("Halloween Market"));

    // Once the event is over its panel is gone, and the next event brings its own.
    Restart(11 * 24 * 3600);
    EXPECT_THAT(EventPanels(), testing::IsEmpty());
    Restart(4 * 24 * 3600);
    EXPECT_THAT(EventPanels(), ElementsAre("Christmas Market"));
    log.TakeWarnings();
    log.TakeInfos();
}

}  // namespace
}  // namespace zarv
