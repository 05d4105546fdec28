/*
 * Lets the autoplayer loose between a factory and an exchanger, and judges it by the wallet alone.
 * The two goals are played one after the other by the same player in the same scene.
 */
#include "driver/autoplayer/autoplayer.h"
#include "game/buildings/economy_buildings_test.h"

namespace zarv {
namespace {

using FarmerTest = EconomyBuildingsTest;

TEST_F(FarmerTest, EmptiesAFullFactoryAndTradesWhatIsSpareNearby) {
    StartWith(R"({ "extends": "buildings/farm_factory", "name": "Works", "position": [-12, 0, 0],
                   "with": { "factory": "ShellFarmFactory", "level": 1, "title": "Shell works" } },
                 { "extends": "buildings/exchanger", "position": [12, 0, 0] })");
    Wait(4);
    Restart(86400);
    // Starting from none, the goal of 24 has to be earned during play.
    SetWallet(0, CurrencyType::c_shell_blue);
    Autoplayer player(*game);
    const auto owns = [](CurrencyType type, double amount) {
        return [type, amount] { return EconomyManager::GetCurrencyAmount(type) >= amount; };
    };
    EXPECT_TRUE(player.Play(120, owns(CurrencyType::c_shell_blue, 24)).reached);

    // Pearls are spare at three times the price of a bottle, while the player has none.
    SetWallet(10, CurrencyType::c_pearl);
    EXPECT_TRUE(player.Play(120, owns(CurrencyType::c_bottle_purple, 1)).reached);
    // Ten more seconds leave time for a second trade, which must not come: 10 pearls less the
    // price of 3 stay 7.
    player.Play(10);
    EXPECT_EQ(Wallet(CurrencyType::c_pearl), 7) << "one trade is enough";
}

}  // namespace
}  // namespace zarv
