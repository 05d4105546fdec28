/*
 * Runs a whole market building, from its JSON content to its labels and buttons, and checks
 * prices, locks, stats and saved levels. The fixture writes a two-item market and a price
 * multiplier of 1.5, starts the economy on them, and Open() then spawns the building and shows its
 * panel. Tests act through Click() or on the core directly, then read texts, wallet and stats
 * back. A second Open() stands for a later visit, since it replaces the building but leaves the
 * saved state alone. The last tests turn to card locks, unusual content and the shop shortcut on a
 * currency chip.
 */
#include "engine/ui/ui_view.h"
#include "game/app/events/iap_shop_events.h"
#include "game/economy/economy_test.h"
#include "game/economy/market/b_market_upgrade_core.h"
#include "game/economy/market/b_market_views.h"
#include "game/economy/market/card_locks.h"
#include "game/economy/panel/views/upgrade_currency_shop_sender.h"

namespace zarv {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::HasSubstr;
using Item = BlackMarketUpgradeType;

/// Aquaman can be bought twice and then once more, at a price of more currencies than a button has lines. Cargo opens
/// at level 1.
constexpr const char* kSmallMarket = R"({
    "title": "Stall", "panelLevelUpIcons": ["icons/market/rank_1"], "lockIcons": ["icons/market/rank_1", "icons/market/rank_2"],
    "panelLevelUps": [{"amountsForLevelUps": [{"currencyType": "c_fishbone", "currencyValue": 100},
        {"currencyType": "c_pearl", "currencyValue": 2}, {"currencyType": "c_shell_green", "currencyValue": 2}]}],
    "levelStatBonuses": [{"statName": "Income", "calculationType": "Ratio", "value": 50, "description": "Richer"}],
    "items": [
        {"upgradeType": "Aquaman", "description": "{0} <color={1}>{2}", "maxDescription": "All {0}",
         "levels": ["value,c_fishbone 0,25 10,15 20,0", "value,c_fishbone,c_pearl,c_shell_blue 30,2,2,2 40,0,0,0"]},
        {"upgradeType": "Cargo", "unlockLevel": 1, "levels": ["", "value,c_fishbone 7,1 8,1 9,0"]}]})";

class MarketTest : public EconomyTest {
protected:
    // Content and multiplier are in place before StartEconomy(), so that whatever it reads on
    // starting is already the small market.
    MarketTest() {
        WriteContent("config/economy/black_market.json", kSmallMarket);
        WriteContent("config/economy/black_market_stats.json", R"({"statMapDataItems": [
            {"upgradeName": "Aquaman", "statName": "Cooling", "calculationType": "Additive"},
            {"upgradeName": "Cargo", "statName": "CoolingCapacity", "calculationType": "Additive"}]})");
        remote->Merge(R"({"black_market_cost_multiplier": 1.5})", "test");
        StartEconomy();
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Add(nullptr,
                                                                      [this](const auto& price) { topUp = price; });
    }

    /// Builds the market anew from the saved state, and shows its panel.
    void Open(const std::string& type = "Black") {
        // The old building gets a frame to go in, so that its parts are not found beside those of
        // the new one.
        if (market) Destroy(*market);
        Frames();
        // The type is pasted into the JSON as it is, so it has to be a plain market type name
        // without quotes.
        market = Spawn(
            R"({"extends": "buildings/market", "children": [{"name": "Market", "components": {"BMarketUpgradeCore": {"marketType": ")" +
            type + R"("}}}]})");
        container->Inject(*market);
        Frames();
        The<UiView>(*market, "MarketPanel").ShowInstantly();
        Frames(2);
    }

    template <class T>
    static T& The(const Object& root, std::string_view name) {
        // Rows repeat part names such as "Buy" and "Lock", so pass the row as root, not the
        // market, to reach a particular one.
        return Ref(root.GetTransform().FindDescendant(name))->Require<T>();
    }
    static bool Shows(const Object& root, std::string_view name) {
        // A part under a hidden parent counts as hidden too, which is why Open() shows the panel
        // before anything is checked.
        return The<Transform>(root, name).GetObject().ActiveInHierarchy();
    }
    // Invokes the event itself without asking whether the button is interactable; a test that
    // cares checks Interactable() separately.
    static void Click(const Object& root, std::string_view name) { The<Button>(root, name).OnClick.Invoke(); }

    BMarketUpgradeCore& Core() const { return *market->FindInChildren<BMarketUpgradeCore>(); }
    Object& Row(int index) const { return market->FindAllInChildren<BMarketUpgradeUIItem>().at(index)->GetObject(); }
    std::pair<int, int> Totals() const { return {Core().SumOfCurrentLevels(), Core().SumOfMaxLevels()}; }

    std::vector<CurrencyType> Needed() const {
        // The buffer is made large enough for the longest price, then cut to the count that
        // FillNeededCurrencies() returns. The panel must show exactly one chip for each of those
        // currencies.
        std::vector<CurrencyType> needed(kMostCurrenciesInAPrice);
        needed.resize(Core().FillNeededCurrencies(needed));
        EXPECT_EQ(market->FindAllInChildren<UpgradeCurrencyUIItem>().size(), needed.size());
        return needed;
    }

    Ref<Object> market;
    // The whole price of the latest purchase that could not be paid, not just the missing part;
    // empty until one fails.
    std::vector<CurrencyAmount> topUp;
};

TEST_F(MarketTest, AnItemIsBoughtAtItsMultipliedPriceAndNotAFractionShortOfIt) {
    Open();
    // The placeholders are the present value, the highlight colour and the next value: 0 now, 10
    // after buying.
    EXPECT_EQ(The<Text>(Row(0), "Effect").GetText(), "0 <color=#ADFF2FFF>10");
    EXPECT_EQ(The<Text>(Row(0), "Cost").GetText(), "<size=26><sprite name=c_fishbone></size>38");
    EXPECT_TRUE(Shows(Row(1), "Lock"));
    EXPECT_FALSE(Shows(Row(1), "Buy"));

    // The price is 25 * 1.5 = 37.5, rounded to 38. Being 0.05 short is enough to be refused here,
    // and the level stays at 0.
    EconomyManager::SetCurrencyAmount(c_fishbone, 37.95);
    Click(Row(0), "Buy");
    EXPECT_THAT(topUp, ElementsAre(CurrencyAmount{c_fishbone, 38}));
    EXPECT_EQ(Core().GetUpgradeItemLevel(Item::Aquaman), 0);

    EconomyManager::SetCurrencyAmount(c_fishbone, 61);
    Click(Row(0), "Buy");
    // One of Aquaman's two levels is bought. Cargo is still locked and does not count, or the
    // share would be lower.
    EXPECT_EQ(The<Text>(*market, "Percent").GetText(), "50%");
    EXPECT_FALSE(Shows(*market, "LevelUp"));
    Click(Row(0), "Buy");
    // The second step costs 15 * 1.5 = 22.5 and is charged as 22, while 37.5 became 38: halves go
    // to the even number. That leaves 1 of the 61.
    EXPECT_EQ(Wallet(c_fishbone), 61 - 38 - 22);
    // A level's value replaces the one before it: 20, not 10 + 20.
    EXPECT_EQ(Stat(StatName::Cooling), 20);
    EXPECT_EQ(The<Text>(Row(0), "Effect").GetText(), "All 20 <color=#ADFF2FFF>(MAX)");
    EXPECT_FALSE(Shows(Row(0), "Buy"));
    EXPECT_TRUE(Shows(*market, "LevelUp"));
}

TEST_F(MarketTest, ALevelUpTakesThePriceOfTheLevelLeftAndBringsEveryStatUpToDate) {
    Open();
    // Raises the item through the core without a click, so the wallet plays no part and only the
    // level-up price is still needed.
    for (int i = 0; i < 2; ++i) Core().UpgradeItemLevel(Item::Aquaman);
    EXPECT_THAT(Needed(), ElementsAre(c_fishbone, c_pearl, c_shell_green));
    std::vector<bool> statuses;
    market->FindInChildren<BMarketUpgradeLevelUpButton>()->OnLevelUpButtonStatusChanged.Add(
        nullptr, [&](bool usable) { statuses.push_back(usable); });
    for (const CurrencyType type : {c_fishbone, c_pearl}) EconomyManager::IncreaseCurrency(type, 200, "");
    EXPECT_FALSE(The<Button>(*market, "LevelUp").Interactable());
    // The price of 100, 2 and 2 becomes 150, 3 and 3. The first 3 green shells complete it and the
    // next 3 change nothing, so the button reports its status just once.
    for (int i = 0; i < 2; ++i) EconomyManager::IncreaseCurrency(c_shell_green, 3, "");
    EXPECT_THAT(statuses, ElementsAre(true));

    Click(*market, "LevelUp");
    EXPECT_EQ(Wallet(c_fishbone), 50);
    EXPECT_EQ(Wallet(c_shell_green), 3);
    // The first pass checks the panel right after the level-up, the second checks one rebuilt from
    // the saved state; both must agree.
    for (int start = 0; start < 2; ++start) {
        // Aquaman's 2 old levels are kept. The most is now 5: 2 + 1 for Aquaman and 2 for Cargo,
        // which has just opened.
        EXPECT_EQ(Totals(), std::pair(2, 5));
        EXPECT_EQ(Stat(StatName::Cooling), 30);
        EXPECT_EQ(Stat(StatName::CoolingCapacity), 7);
        // A Ratio of 50 adds half to the base of 1.
        EXPECT_EQ(Stat(StatName::Income), 1.5);
        EXPECT_TRUE(Shows(Row(1), "Buy"));
        EXPECT_TRUE(Shows(*market, "Level2"));
        EXPECT_FALSE(Shows(*market, "Level3"));
        EXPECT_FALSE(Shows(*market, "LevelUp"));
        EXPECT_THAT(The<Text>(*market, "Bonus").GetText(), HasSubstr("MAXIMUM LEVEL REACHED"));
        Open();
    }
}

TEST_F(MarketTest, ACostWithoutALineStillHasToBePaidAndAFinishedMarketNeedsNothing) {
    BlackMarketManager::SetUpgradeDetails(Item::Aquaman, {.marketLevel = 1});
    // Cargo has only two steps to buy at this market level, so a saved level of 7 is brought down
    // to 2 on opening.
    BlackMarketManager::SetUpgradeDetails(Item::Cargo, {.currentUpgradeLevel = 7});
    Open();
    EXPECT_EQ(Core().GetUpgradeItemLevel(Item::Cargo), 2);
    for (const CurrencyType type : {c_fishbone, c_pearl}) EconomyManager::IncreaseCurrency(type, 3, "");
    // Each of the three currencies costs 2 * 1.5 = 3. Blue shells are missing, and the top-up
    // request still lists all three, including the one the button has no line for.
    Click(Row(0), "Buy");
    EXPECT_EQ(topUp.size(), 3u);

    EconomyManager::IncreaseCurrency(c_shell_blue, 3, "");
    Click(Row(0), "Buy");
    EXPECT_EQ(Wallet(c_shell_blue), 0);
    // Aquaman's 2 + 1 levels and Cargo's 2 are all bought, and no further level-up exists, so
    // nothing is needed any more.
    EXPECT_EQ(Totals(), std::pair(5, 5));
    EXPECT_THAT(Needed(), testing::IsEmpty());
}

TEST_F(MarketTest, OnlyTheBlackMarketRestoresItsLevelAndOpensCardLocks) {
    const Object& card =
        Spawn(R"({"components": {"MarketLevelCondition": {"upgradeLevel": 2, "lockGo": "Lock", "text": "Lock"}},
                                   "children": [{"name": "Lock", "text": ""}]})");
    // A level-up of another market type must not open the card, even though 3 is above the 2 it
    // asks for.
    BMarketBusSystem::OnBlackMarketLevelUp.Invoke(MarketType::Ice, 3);
    EXPECT_TRUE(Shows(card, "Lock"));
    Open();
    // One level-up from a fresh market satisfies an upgradeLevel of 2, so the card counts the
    // starting level as 1.
    Core().LevelUp();
    EXPECT_FALSE(Shows(card, "Lock"));

    Open("Green");
    EXPECT_EQ(Core().Level(), 0);
}

TEST_F(MarketTest, ACardLockFollowsItsUpgrade) {
    const Object& card = Spawn(R"({"children": [{"name": "Lock", "text": ""}], "components": {"UpgradeLevelCondition":
        {"upgradeType": "HP", "upgradeLevel": 1, "lockGo": "Lock", "text": "Lock", "lockText": "Grow first"}}})");
    // Raising a different upgrade first shows that the lock listens for its own type only.
    Upgrades().IncreaseUpgradeLevel(UpgradeType::MoveSpeed);
    EXPECT_TRUE(Shows(card, "Lock"));
    Upgrades().IncreaseUpgradeLevel(UpgradeType::HP);
    EXPECT_FALSE(Shows(card, "Lock"));
}

TEST_F(MarketTest, ARowWithoutDataAndAMarketWithNothingOnSaleAreHarmless) {
    Template("economy/market/item").Instantiate();
    // Changes the wallet while a row that was never given an item exists; the row has to ignore
    // it.
    EconomyManager::IncreaseCurrency(c_fishbone, 1, "");

    WriteContent("config/economy/black_market.json", R"({"panelLevelUpIcons": ["icons/market/rank_1"]})");
    WriteContent("config/economy/black_market_stats.json", "{}");
    Open();
    // Nothing can be bought, so the share is 0 out of 0 and still has to come out as zero, in both
    // the text and the bar.
    EXPECT_EQ(The<Text>(*market, "Percent").GetText(), "0%");
    EXPECT_EQ(The<Image>(The<Transform>(*market, "Level").GetObject(), "Fill").FillAmount(), 0);
}

TEST_F(MarketTest, AnItemListedTwiceIsRefused) {
    WriteContent("config/twice.json", R"({"items": [{"upgradeType": "Cargo"}, {"upgradeType": "Cargo"}]})");
    EXPECT_THROW(Asset<BMarketUpgradeConfigSO>::Load("twice"), ContentError);
}

TEST_F(MarketTest, TheShopShortcutShowsOnlyForWhatTheShopSells) {
    Object& chip =
        Spawn(R"({"extends": "ui/pill", "children": [{"extends": "ui/round_button", "name": "Shop"}], "components": {
        "BMarketUpgradeCurrencyUIItem": {"backgroundImg": ".", "currencyIconImg": "Icon", "currencyText": "Amount"},
        "UpgradeCurrencyShopSender": {"currencyUIItem": ".", "sendButton": "Shop", "buttonImage": "Shop"}}})");
    container->Inject(chip);
    ShopTabCurrencyData deepTab;
    // Puts c_bomb on sale in the tab data of another level, which is enough for its shortcut to
    // show.
    deepTab.openedCurrencies->push_back(c_bomb);
    Get<RDataIAP>().SetShopTabCurrencyData("Level2", deepTab);

    for (const auto& [currency, isShown] :
         {std::pair{c_bottle_red, false}, {key_bomb, false}, {c_bomb, true}, {e_dirty_barrel, true}, {c_pearl, true}}) {
        // The same chip is reloaded each time, so c_pearl has to stay last: the click below looks
        // for the currency loaded last.
        chip.Require<UpgradeCurrencyUIItem>().LoadData(currency);
        EXPECT_EQ(The<Image>(chip, "Shop").Enabled(), isShown) << EnumName(currency);
    }
    CurrencyType sought{};
    EventManager::IAPShop::OnIAPShopGoFindTo.Add(nullptr, [&](CurrencyType type) { sought = type; });
    Click(chip, "Shop");
    EXPECT_EQ(sought, c_pearl);
}

}  // namespace
}  // namespace zarv
