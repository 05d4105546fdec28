#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/injection/lifetime_scope.h"
#include "engine/scene/application.h"
#include "game/app/ads/ltv_manager.h"
#include "game/app/events/game_events.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/hud/views/store_flags.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/persistence/repositories/r_data_iap.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/purchase/subscription_system.h"
#include "game/shop/store/shop_items.h"
#include "platform/store/store_services.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
namespace fs = std::filesystem;

constexpr double kDay = 24 * 60 * 60;
constexpr std::string_view kPearlBag = "com.kesrastudios.zarvelune.pearlbag";
constexpr double kPearlsInABag = 750;
constexpr float kPriceOfABag = 14.99f;

/// The shipped game past its tutorial, with its store on this machine.
class PurchaseJourney : public PlayerTest {
protected:
    static double Pearls() { return EconomyManager::GetCurrencyAmount(CurrencyType::c_pearl); }
    /// What the player has paid for goods, in US dollars.
    static float Paid() { return LtvManager::GetInstance().IapLifetimeRevenue(); }

    /// How the store answers every purchase, instead of asking on its sheet. Give it before the first start; a
    /// restart reads the file again.
    void StoreAnswers(std::string_view answer, double deferSeconds = 20, std::string_view restore = "Unsupported") {
        dataFolder.Write("store.json", fmt::format(R"({{"answer": "{}", "deferSeconds": {}, "restore": "{}"}})", answer,
                                                   deferSeconds, restore));
        options.store = dataFolder.Path() / "store.json";
    }

    static RProductData& Product(IAPNames name) {
        return *RPurchase::Controller()->ProductContainer()->GetProductData(name);
    }

    /// Buys as the shop does: its callback pays the product's grants.
    void Buy(IAPNames name) {
        RProductData& product = Product(name);
        Run(RPurchase::BuyProduct(&product, [&product] {
            for (const RPurchaseGrant& grant : product.grantData->grants)
                EconomyManager::IncreaseCurrency(grant.currencyType, grant.currencyAmount, "IAP_Shop");
        }));
    }

    static void Run(Task<> task) { task.Forget(); }

    void JoinTheClub() {
        Press("VipButton");
        Wait(0.5);
        Press("Join the club");
        Wait(0.5);
        Press("Buy");
        Wait(1.5);
    }

    std::string Receipts() const { return dataFolder.Read("store-receipts.json"); }
};

TEST_F(PurchaseJourney, EveryProductGoesByItsOwnTitleOnTheSheet) {
    Start();
    ASSERT_TRUE(game->RunUntil([] { return RPurchase::IsInitialized(); }, 10));
    for (const Asset<RProductData>& product : RPurchase::Controller()->ProductContainer()->products) {
        SCOPED_TRACE(product->GetProductId());
        // The store's fallback is the id's last word with a capital, as "Offerdealquickstart": no player's word.
        std::string id = std::string(product->GetProductId().substr(product->GetProductId().rfind('.') + 1));
        id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
        EXPECT_NE(product->title, id);
        EXPECT_FALSE(product->title.empty());
    }
}

// A deal's panel and the store's sheet that it opens speak of one product: the sheet's title begins with the name that
// heads the panel.
TEST_F(PurchaseJourney, EveryDealGoesOnTheSheetByTheNameOnItsPanel) {
    Start();
    ASSERT_TRUE(game->RunUntil([] { return RPurchase::IsInitialized(); }, 10));
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    std::map<std::string, std::string> titles;
    for (const Asset<RProductData>& product : RPurchase::Controller()->ProductContainer()->products) {
        const std::string id(product->GetProductId());
        titles[id.substr(id.rfind('.') + 1)] = lower(product->title);
    }
    const std::filesystem::path deals =
        std::filesystem::path(Application::ShippedContentFolder()) / "config/shop/deals";
    int checked = 0;
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(deals)) {
        const Json deal = ParseJson(files::Read(file.path()).value_or("{}"));
        const std::string description = deal.value("description", "");
        const std::string name = lower(description.substr(0, description.find('\n')));
        std::vector<std::string> products;
        const std::function<void(const Json&)> find = [&](const Json& node) {
            if (node.is_object()) {
                for (const auto& [key, value] : node.items()) {
                    if (key == "productData" && value.is_string()) products.push_back(value.get<std::string>());
                    find(value);
                }
            } else if (node.is_array()) {
                for (const Json& value : node) find(value);
            }
        };
        find(deal);
        for (const std::string& address : products) {
            const Json product = ParseJson(
                files::Read(std::filesystem::path(Application::ShippedContentFolder()) / "config" / (address + ".json"))
                    .value_or("{}"));
            const std::string& title = titles[product.value("iapName", "")];
            EXPECT_TRUE(title.starts_with(name)) << file.path().filename() << ": " << title << " for " << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(PurchaseJourney, AMembershipBoughtByTouchPaysItsPrizeAndOneDailyPrizeADayUntilItRunsOut) {
    Start();
    ASSERT_TRUE(OnScreen("VipButton"));
    const double pearls = Pearls();
    JoinTheClub();

    EXPECT_TRUE(SubscriptionSystem::IsSubscribed());
    EXPECT_TRUE(*StoreFlags::isSubscribed) << "the upgrade panel shows a member no ad";
    EXPECT_EQ(Pearls(), pearls + 50) << "the one-time prize on the first day";
    EXPECT_FALSE(OnScreen("VipButton"));
    EXPECT_FALSE(OnScreen("VIP Club"));
    EXPECT_THAT(Analytics("subscription_purchased"), ElementsAre(HasSubstr(R"("type":"monthly")")));

    // Collecting the prize brings the month's daily goods at once.
    Press("Collect");
    Wait(1);
    const double afterFirstDay = pearls + 50 + 30;
    EXPECT_EQ(Pearls(), afterFirstDay);
    EXPECT_GE(EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone), 2500);

    Restart(60);
    Wait(2);
    EXPECT_TRUE(SubscriptionSystem::IsSubscribed());
    EXPECT_EQ(Pearls(), afterFirstDay) << "a second start on the same day pays nothing";

    Restart(kDay);
    Wait(2);
    EXPECT_EQ(Pearls(), afterFirstDay + 30) << "the next day pays once";

    // The month is over: the store no longer holds the membership, so it neither pays nor shows.
    Restart(31 * kDay);
    Wait(2);
    EXPECT_FALSE(SubscriptionSystem::IsSubscribed());
    EXPECT_FALSE(*StoreFlags::isSubscribed);
    EXPECT_EQ(Pearls(), afterFirstDay + 30);
    EXPECT_TRUE(OnScreen("VipButton"));
}

TEST_F(PurchaseJourney, ACancelledSheetPaysNothingAndTheNextPurchaseStillWorks) {
    Start();
    const double pearls = Pearls();
    Press("VipButton");
    Wait(0.5);
    Press("Join the club");
    Wait(0.5);
    Press("Cancel");
    Wait(1.5);
    EXPECT_FALSE(SubscriptionSystem::IsSubscribed());
    EXPECT_EQ(Pearls(), pearls);
    EXPECT_TRUE(OnScreen("SUBSCRIPTION FAILED!"));
    EXPECT_THAT(Analytics("subscription_failed"), ElementsAre(HasSubstr("UserCancelled")));

    Press("Join the club");
    Wait(0.5);
    Press("Buy");
    Wait(1.5);
    EXPECT_TRUE(SubscriptionSystem::IsSubscribed());
}

TEST_F(PurchaseJourney, AFailureAndADeferralPayNothingUntilTheDeferredPaymentGoesThrough) {
    StoreAnswers("Fail");
    Start();
    const double pearls = Pearls();
    Buy(IAPNames::pearlbag);
    Wait(2);
    EXPECT_EQ(Pearls(), pearls);
    EXPECT_THAT(Analytics("iap_item_failed"), ElementsAre(HasSubstr("PaymentDeclined")));
    EXPECT_THAT(Receipts(), Not(HasSubstr(kPearlBag)));

    StoreAnswers("Defer", 10);
    Restart();
    Buy(IAPNames::pearlbag);
    Wait(2);
    EXPECT_EQ(Pearls(), pearls) << "deferred";
    EXPECT_THAT(Analytics("iap_item_failed"), SizeIs(2));
    EXPECT_FALSE(LtvManager::GetInstance().IsBuyer()) << "nothing was paid yet";

    // The payment is approved later, while nobody is buying: the store reports it and it is paid once, and counted
    // once toward what the player has paid.
    Wait(10);
    EXPECT_EQ(Pearls(), pearls + kPearlsInABag);
    EXPECT_FLOAT_EQ(Paid(), kPriceOfABag);
    Restart();
    Wait(2);
    EXPECT_EQ(Pearls(), pearls + kPearlsInABag);
    EXPECT_FLOAT_EQ(Paid(), kPriceOfABag);
}

TEST_F(PurchaseJourney, TwoPurchasesAtOnceReachTheStoreOnce) {
    StoreAnswers("Buy");
    Start();
    const double pearls = Pearls();
    PurchaseController& controller = *RPurchase::Controller();
    Task<PurchaseResult> first = controller.PurchaseProduct(std::string(kPearlBag));
    Task<PurchaseResult> second = controller.PurchaseProduct(std::string(kPearlBag));
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result().Message, "Purchase already in progress");
    Wait(2);
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.Result().Success);
    // Bought through the controller, with nobody's callback, so nothing was given: only the store's one sale.
    EXPECT_EQ(Pearls(), pearls);
    EXPECT_THAT(Analytics("iap_item_purchased"), SizeIs(1));
}

/// A kill can fall anywhere between the store taking the money and the game telling it the goods were given.
TEST_F(PurchaseJourney, APurchaseLeftOpenByAKillIsPaidOnceAtTheNextStart) {
    // The store had taken the money and written its receipt when the game was killed, before any goods.
    dataFolder.Write("store-receipts.json", fmt::format(R"({{"nextTransaction": 8, "receipts": [
        {{"transaction": "local-7", "product": "{}", "state": "Pending"}}]}})",
                                                        kPearlBag));
    StoreAnswers("Buy");
    Start();
    Wait(2);
    const double paid = Pearls();
    EXPECT_THAT(Receipts(), Not(HasSubstr("local-7"))) << "the sale is finished at the store";
    EXPECT_TRUE(RDataIAP::WasDelivered("local-7"));
    EXPECT_FLOAT_EQ(Paid(), kPriceOfABag);
    Restart();
    Wait(2);
    EXPECT_EQ(Pearls(), paid);
    EXPECT_FLOAT_EQ(Paid(), kPriceOfABag);

    // Now the goods were given and saved, but the store never heard: its receipt stays open on the disk.
    const double before = Pearls();
    int receiptWrites = 0;
    const files::WriteFault refuseTheConfirmation([&](files::WriteStep step, const std::filesystem::path& path) {
        if (path.filename() != "store-receipts.json" || step != files::WriteStep::Rename) return 0;
        return ++receiptWrites == 2 ? EIO : 0;
    });
    Buy(IAPNames::pearlbag);
    Wait(2);
    EXPECT_EQ(Pearls(), before + kPearlsInABag);
    ASSERT_EQ(receiptWrites, 2) << "the store could not write that the sale is finished";
    log.TakeErrors();
    Restart();
    Wait(2);
    EXPECT_EQ(Pearls(), before + kPearlsInABag) << "the store's second report is not paid again";
    EXPECT_FLOAT_EQ(Paid(), 2 * kPriceOfABag) << "nor counted again";
    // The revenue milestones are the ads' alone.
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 0);
    EXPECT_THAT(Analytics("ltv_reached"), testing::IsEmpty());
}

/// The game takes an id that it has seen for goods it gave, so whatever became of the store's book, a new sale must
/// not take an old sale's id: here the game is killed just after the new receipt reached the disk.
TEST_F(PurchaseJourney, ASaleAfterTheReceiptsWereLostIsPaidOnceWhenTheGameIsKilledAsTheStoreRecordsIt) {
    const fs::path book = dataFolder.Path() / "store-receipts.json";
    const struct {
        std::string_view fate;
        std::function<void()> befall;
    } cases[] = {{"deleted", [&] { fs::remove(book); }}, {"emptied", [&] { dataFolder.Spoil(book.filename(), ""); }}};
    // The disk as it was at that moment comes back in place of all that the folder holds.
    const auto lay = [&](const TemporaryFolder& disk) {
        game.reset();
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry);
        fs::copy(disk.Path(), dataFolder.Path(), fs::copy_options::recursive);
    };
    StoreAnswers("Buy");
    const TemporaryFolder fresh;
    fs::copy(dataFolder.Path(), fresh.Path(), fs::copy_options::recursive);
    for (const auto& [fate, befall] : cases) {
        SCOPED_TRACE(fate);
        lay(fresh);
        Start();
        Buy(IAPNames::pearlbag);
        Wait(2);
        const double pearls = Pearls();
        game.reset();
        befall();

        // What the disk holds when the game is killed right after the store has written the sale down.
        const TemporaryFolder killed;
        Start();
        log.TakeErrors();
        {
            const files::WriteFault snapshot([&](files::WriteStep step, const fs::path& path) {
                if (path == book && step == files::WriteStep::SyncFolder && fs::is_empty(killed.Path())) {
                    fs::copy(dataFolder.Path(), killed.Path(), fs::copy_options::recursive);
                }
                return 0;
            });
            Buy(IAPNames::pearlbag);
            Wait(2);
        }
        ASSERT_FALSE(fs::is_empty(killed.Path()));
        lay(killed);

        Start();
        Wait(2);
        EXPECT_EQ(Pearls(), pearls + kPearlsInABag) << "the sale is paid at the next start";
        EXPECT_THAT(Receipts(), Not(HasSubstr(kPearlBag))) << "and finished at the store";
        Restart();
        Wait(2);
        EXPECT_EQ(Pearls(), pearls + kPearlsInABag) << "once";
        EXPECT_FLOAT_EQ(Paid(), 2 * kPriceOfABag);
        if (fate == "emptied") EXPECT_TRUE(fs::exists(book.string() + ".unreadable")) << "set aside, not emptied";
    }
}

/// Goods that only a deal's or the membership's own code gives cannot be paid from the catalogue: their sales stay open
/// at the store, while a pack's beside them is paid and finished.
TEST_F(PurchaseJourney, ASaleLeftOpenIsPaidFromTheCatalogueOnlyWhereItsGrantsAreTheGoods) {
    dataFolder.Write("store-receipts.json", fmt::format(R"({{"nextTransaction": 10, "receipts": [
        {{"transaction": "local-7", "product": "{}", "state": "Pending"}},
        {{"transaction": "local-8", "product": "com.kesrastudios.zarvelune.offerdealquickstart", "state": "Pending"}},
        {{"transaction": "local-9", "product": "com.kesrastudios.zarvelune.monthly", "state": "Pending"}}]}})",
                                                        kPearlBag));
    StoreAnswers("Buy");
    Start();
    Wait(2);
    EXPECT_TRUE(RDataIAP::WasDelivered("local-7"));
    EXPECT_THAT(Receipts(), Not(HasSubstr("local-7")));
    EXPECT_FLOAT_EQ(Paid(), kPriceOfABag);
    const double paid = Pearls();

    // The two others are reported again at every start, and stay open for the code that sells them.
    Restart();
    Wait(2);
    for (const std::string_view open : {"local-8", "local-9"}) {
        EXPECT_THAT(Receipts(), HasSubstr(open)) << open;
        EXPECT_FALSE(RDataIAP::WasDelivered(std::string(open))) << open;
    }
    EXPECT_FALSE(SubscriptionSystem::IsSubscribed()) << "an unfinished sale is no membership";
    EXPECT_EQ(Pearls(), paid);
    EXPECT_FLOAT_EQ(Paid(), kPriceOfABag);
}

/// The saved membership is only let go when the store says it no longer holds it, not when the store is silent.
TEST_F(PurchaseJourney, AMembershipIsKeptWhileTheStoreCannotBeReached) {
    StoreAnswers("Ask");
    Start();
    JoinTheClub();
    ASSERT_TRUE(SubscriptionSystem::IsSubscribed());
    Press("Collect");
    Wait(1);

    StoreAnswers("Unavailable");
    Restart(kDay);
    Wait(3);
    EXPECT_TRUE(SubscriptionSystem::IsSubscribed());
    EXPECT_FALSE(OnScreen("VipButton"));
}

TEST_F(PurchaseJourney, DamagedReceiptsAreSetAsideAndTheGamePlaysOn) {
    dataFolder.Write("store-receipts.json", "{\"receipts\": [{\"transaction\": ");
    Start();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "store-receipts.json.unreadable"));
    EXPECT_TRUE(OnScreen("VipButton"));
}

/// Whatever goes wrong while the game handles the store's report, before the buyer's callback has given the goods: the
/// purchase is reported failed and the store keeps the sale open, so that it is paid at the next start, once.
TEST_F(PurchaseJourney, AFaultBeforeTheGoodsAreGivenLeavesTheSaleOpenToBePaidOnceAtTheNextStart) {
    StoreAnswers("Buy");
    Start();
    const double pearls = Pearls();
    // The purchase's first save, which comes before the goods, fails.
    bool armed = true;
    EventManager::Game::OnSaveGameForAndroid.Add(nullptr, [&armed] {
        if (std::exchange(armed, false)) throw std::runtime_error("the disk is gone");
    });
    int callbacks = 0;
    Run(RPurchase::BuyProduct(&Product(IAPNames::pearlbag), [&callbacks] { ++callbacks; }));
    Wait(2);
    ASSERT_FALSE(armed);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Pearls(), pearls);
    EXPECT_THAT(Analytics("iap_item_failed"), ElementsAre(HasSubstr("the disk is gone")));
    EXPECT_THAT(Receipts(), HasSubstr(kPearlBag)) << "the sale is still open at the store";
    EXPECT_FALSE(OnScreen("PURCHASE\nIN PROGRESS"));

    Restart();
    Wait(2);
    EXPECT_EQ(Pearls(), pearls + kPearlsInABag);
    EXPECT_THAT(Receipts(), Not(HasSubstr(kPearlBag)));
    Restart();
    Wait(2);
    EXPECT_EQ(Pearls(), pearls + kPearlsInABag);
    EXPECT_FLOAT_EQ(Paid(), kPriceOfABag);
}

/// An account that holds the infinite bone key, in a game that lost it. The store on a phone answers the restore;
/// only a success gives the key back, on the reward pop-up, which takes the screen from the toast.
TEST_F(PurchaseJourney, ARestoreGivesBackKeptProductsOnlyWhenTheStoreAnswersWithSuccess) {
    constexpr std::string_view kInfiniteKey = "com.kesrastudios.zarvelune.keyfishbones";
    dataFolder.Write("store-receipts.json", fmt::format(R"({{"nextTransaction": 2, "receipts": [
        {{"transaction": "local-1", "product": "{}", "state": "Finished"}}]}})",
                                                        kInfiniteKey));
    const auto keys = [] { return EconomyManager::GetCurrencyAmount(CurrencyType::key_fishbone_infinite); };
    const struct {
        std::string_view answer;
        std::string_view shown;
        double keys;
    } cases[] = {{"Fail", "RESTORE FAILED!", 0}, {"Succeed", "Collect", 1}};
    for (const auto& [answer, shown, held] : cases) {
        game.reset();
        StoreAnswers("Buy", 20, answer);
        Start();
        ASSERT_EQ(keys(), 0) << answer;
        Press("SettingsButton");
        Wait(0.5);
        Press("Restore purchases");
        EXPECT_TRUE(game->RunUntil([&] { return OnScreen(shown).has_value(); }, 3)) << answer;
        Wait(1);
        EXPECT_FALSE(OnScreen("PURCHASE\nRESTORING...")) << answer;
        EXPECT_EQ(keys(), held) << answer;
    }
}

TEST_F(PurchaseJourney, ARestoreOnThisMachineEndsAsTheStoreNeverAnswers) {
    Start();
    Press("SettingsButton");
    Wait(0.5);
    Press("Restore purchases");
    Wait(1);
    EXPECT_FALSE(OnScreen("Settings")) << "the settings close while the store works";
    EXPECT_TRUE(OnScreen("PURCHASE\nRESTORING..."));
    Wait(30);
    EXPECT_FALSE(OnScreen("PURCHASE\nRESTORING..."));
    EXPECT_TRUE(OnScreen("RESTORE FAILED!"));
}

TEST_F(PurchaseJourney, AMemberIsOfferedTheEndlessDeepKeysOnceTheStatueHasRisenAndNotTheirPacks) {
    Start();
    FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataCthulhuStatue>().SetChutuluStatueAsRised();
    JoinTheClub();
    Restart();
    Wait(2);
    // The tiles sold for money, found by the titles the store gives them.
    const auto shown = [](std::string_view title) -> std::optional<bool> {
        for (const auto* item : FindAllInScenes<UIShopItemElementCurrencyWithMoney>(Search::IncludeInactive)) {
            if (item->Title() == title) return item->GetObject().ActiveSelf();
        }
        return std::nullopt;
    };
    EXPECT_EQ(shown("6 deep keys"), false) << "a member has the endless ones";
    EXPECT_EQ(shown("Endless deep"), true);
}

}  // namespace
}  // namespace zarv
