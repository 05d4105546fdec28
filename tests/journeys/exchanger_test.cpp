#include "engine/ui/screen_query.h"
#include "game/app/events/exchanger_events.h"
#include "game/buildings/economy_buildings_test.h"

namespace zarv {
namespace {

/// The Hearth's offers: 5,000 bones for 3,000 deep bones, 12,000 bones for 5 traded shells, 20 blue shells for a pearl and
/// 3 pearls for a purple bottle.
class ExchangerJourney : public EconomyBuildingsTest {
protected:
    void StartAtExchanger() {
        StartWith(R"({ "extends": "buildings/exchanger" })");
        SetWallet(15000);
        GoTo(kLagoon);
        Press("WorldButton/Button");
        Wait(1);
    }

    /// The trade buttons, in the order of the offers.
    static std::vector<ScreenItem> TradeButtons() {
        std::vector<ScreenItem> buttons;
        for (const ScreenItem& item : QueryScreen()) {
            if (item.path.find("/Offer") != std::string::npos && item.path.ends_with("/Trade")) buttons.push_back(item);
        }
        return buttons;
    }
};

TEST_F(ExchangerJourney, ATradeRefreshesEveryOfferOfTheSameCurrency) {
    StartAtExchanger();
    EXPECT_TRUE(OnScreen("5k"));
    EXPECT_TRUE(OnScreen("12k"));
    std::vector<ScreenItem> buttons = TradeButtons();
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_TRUE(buttons[0].pressable && buttons[1].pressable);
    EXPECT_FALSE(buttons[2].pressable || buttons[3].pressable);

    int updates = 0;
    EventManager::Exchanger::OnExchangerUpdate.Add(nullptr, [&updates] { ++updates; });
    game->Tap(buttons[1].pixels.Center());
    Wait(0.5);
    EXPECT_EQ(Wallet(), 3000);
    EXPECT_EQ(Wallet(CurrencyType::c_shell_blue_exchange), 5);
    buttons = TradeButtons();
    EXPECT_FALSE(buttons[0].pressable) << "3,000 bones do not buy the first offer";
    EXPECT_FALSE(buttons[1].pressable);

    // A tap that comes anyway pays nothing and takes nothing.
    game->Tap(buttons[0].pixels.Center());
    EXPECT_EQ(Wallet(), 3000);
    EXPECT_EQ(Wallet(CurrencyType::c_deep_bone), 0);
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace zarv
