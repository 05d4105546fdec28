/*
 * Checks the wallet's rules for gaining, spending and paying a price in several currencies. The
 * fixture starts the economy first and then listens to both currency events, so heard holds only
 * what a test itself causes, in order. Tests compare that list with the balances, the analytics
 * reports and the energy event.
 */
#include "game/app/events/economy_events.h"
#include "game/economy/economy_test.h"
#include "game/economy/wallet/currency_manager.h"

namespace zarv {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;

class WalletTest : public EconomyTest {
protected:
    WalletTest() {
        StartEconomy();
        EventManager::Economy::OnCurrencyIncreased.Add(nullptr, [this](CurrencyType type) { Hear('+', type); });
        EventManager::Economy::OnCurrencyDecreased.Add(nullptr, [this](CurrencyType type) { Hear('-', type); });
    }

    // Notes the balance at the moment of the event, which also proves that the wallet is updated
    // before listeners are told.
    void Hear(char sign, CurrencyType type) { heard.push_back(fmt::format("{}{} {}", sign, type, Wallet(type))); }

    std::vector<std::string> heard;
};

TEST_F(WalletTest, SpendingStopsAtZeroAndReportsWhatWasAsked) {
    EconomyManager::IncreaseCurrency(c_pearl, 5, "Gift");
    EconomyManager::DecreaseCurrency(c_pearl, 8, "Shop");
    EconomyManager::IncreaseCurrency(q_skull, 1, "Quest");
    EconomyManager::IncreaseCurrency(e_pirates_hook, 1, "Event");
    // Setting an amount outright raises both events, whichever way the balance moved.
    EconomyManager::SetCurrencyAmount(c_pearl, 3);

    EXPECT_THAT(heard,
                ElementsAre("+c_pearl 5", "-c_pearl 0", "+q_skull 1", "+e_pirates_hook 1", "+c_pearl 3", "-c_pearl 3"));
    const std::vector<std::string> reports = TakeReports();
    // Only the gift and the purchase are reported; the quest item, the event item and the direct
    // setting are not.
    ASSERT_EQ(reports.size(), 2u);
    const Json spent = Json::parse(reports[1]);
    // The report keeps the 8 asked for, although only 5 were there to take.
    EXPECT_EQ(spent["amount"], -8);
    EXPECT_EQ(spent["total"], 0);
    EXPECT_EQ(spent["source"], "Shop");
}

TEST_F(WalletTest, LargeFortunesArePaidFromExactly) {
    // The first is an odd number above 2^24 and the last is beyond the range of float, so either
    // would go wrong if a balance passed through one. The middle one still fits a double exactly.
    for (const double fortune : {16'777'219.0, 1e15 + 1, 1e40}) {
        EconomyManager::SetCurrencyAmount(c_fishbone, fortune);
        EconomyManager::DecreaseCurrency(c_fishbone, 2, "");
        EXPECT_EQ(Wallet(c_fishbone), fortune - 2);
    }
}

TEST_F(WalletTest, APriceIsPaidWhollyOrNotAtAllAndATinyShortfallIsForgiven) {
    // Written straight to the saved data, so no event is raised and heard starts out empty.
    Get<RDataCurrency>().SetCurrencyAmount(c_fishbone, 9.9);
    Get<RDataCurrency>().SetCurrencyAmount(c_pearl, 2);

    // Fishbones are 0.15 short, so the pearl listed before them must not be taken either. An empty
    // price counts as paid.
    EXPECT_FALSE(EconomyManager::DecreaseCurrencies({{c_pearl, 1}, {c_fishbone, 10.05}}, ""));
    EXPECT_TRUE(EconomyManager::DecreaseCurrencies({}, ""));
    EXPECT_THAT(heard, IsEmpty());

    // Here the shortfall is 0.05, which is forgiven, and the balance ends at 0 rather than below
    // it.
    EXPECT_TRUE(EconomyManager::DecreaseCurrencies({{c_pearl, 1}, {c_fishbone, 9.95}}, ""));
    EXPECT_THAT(heard, ElementsAre("-c_pearl 1", "-c_fishbone 0"));
}

TEST_F(WalletTest, EnergyGoesToItsStoreInsteadOfTheWallet) {
    int gained = 0;
    EconomyManager::OnEnergyGained.Add(nullptr, [&](int amount) { gained += amount; });
    EconomyManager::IncreaseCurrency(energy_cargocapacity, 2.7, "");
    // The fraction is dropped, not rounded: 2.7 gives 2.
    EXPECT_EQ(gained, 2);
    EXPECT_EQ(Wallet(energy_cargocapacity), 0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WalletTest, ACurrencyWithoutAModelHasNoPictureAndQuestItemsSurviveDeath) {
    EXPECT_TRUE(CurrencyManager::GetIconByType(c_fishbone));
    EXPECT_FALSE(CurrencyManager::GetIconByType(nocurrency));
    EXPECT_EQ(CurrencyManager::GetTitleByType(nocurrency), "");
    EXPECT_TRUE(CurrencyManager::IsCanBeNotDropped(mq_key_red));
    EXPECT_FALSE(CurrencyManager::IsCanBeNotDropped(c_fishbone));
}

}  // namespace
}  // namespace zarv
