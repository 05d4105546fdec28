/*
 * Spends money at the black market and in the upgrade panel, then checks that the price is taken,
 * the stat rises, the purchase is reported once and all of it outlasts a restart. The tests start
 * with a set sum of bones, so the balance left can be worked out exactly. One of them buys out the
 * whole market and compares the stats after each purchase. It then adds the upgrade cards to see
 * that the creature's body keeps up with its stats.
 */
#include "game/buildings/market/black_market_building.h"
#include "game/economy/market/b_market_views.h"
#include "game/economy/stat_menu/player_stat_info_layout.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/upgrades/upgrade_manager.h"
#include "game/player/controller/player_event_bus.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class EconomyJourney : public PlayerTest {
protected:
    static double Bones() { return EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone); }
    static double Stat(StatName name) { return StatManager::GetStatByName(name).Value(); }
    static BMarketUpgradeCore& Market() { return *Ref(FindInScenes<BMarketUpgradeCore>()); }

    // The game has to run before the money is set, because the amount goes into the economy of the
    // running game.
    void StartWith(double bones) {
        Start();
        EconomyManager::SetCurrencyAmount(CurrencyType::c_fishbone, bones);
    }

    void VisitMarket() {
        // Tells the listeners that the player is at the market without moving the creature. The
        // wait that follows lets the market's button come up before it is pressed.
        PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(Market().GetTransform().Position());
        Wait(1.5);
        Press("Market");
        Wait(0.5);
    }

    /// Taps the buy button of the topmost row that has one.
    void BuyFirstOffer() {
        // The button points into this list, so the list must stay alive until the tap. The first
        // match counts as the topmost row, which relies on the order of QueryScreen.
        const std::vector<ScreenItem> items = QueryScreen();
        const auto button = std::ranges::find_if(
            items, [](const ScreenItem& item) { return item.pressable && item.path.ends_with("/Buy"); });
        ASSERT_NE(button, items.end());
        // Taps the middle of the button as drawn, so the purchase goes the way of a real touch.
        game->Tap(button->pixels.Center());
        Wait(0.4);
    }
};

TEST_F(EconomyJourney, AMarketItemIsPaidForRaisesItsStatAndOutlastsARestart) {
    StartWith(100);
    const double speed = Stat(StatName::MoveSpeed);
    VisitMarket();
    // Read from the settings before buying. The 100 bones have to cover it, and the balance after
    // the restart is checked against it.
    const double price = Market().Configuration().Items().at(0).TryGetUpgradeData(0, 0)->currencies.at(0).currencyValue;
    BuyFirstOffer();
    Press("Close");
    Wait(0.5);
    EXPECT_FALSE(OnScreen("Black Market"));

    const double raisedSpeed = Stat(StatName::MoveSpeed);
    EXPECT_GT(raisedSpeed, speed);
    EXPECT_THAT(Analytics("upgrade_panel_opened"), ElementsAre(HasSubstr("black")));
    // ElementsAre with one matcher asks for exactly one report, so a purchase that is reported
    // twice fails too.
    EXPECT_THAT(Analytics("upgrade_made"), ElementsAre(AllOf(HasSubstr("black"), HasSubstr("aquaman"))));

    Restart();
    EXPECT_EQ(Bones(), 100 - price);
    EXPECT_EQ(Stat(StatName::MoveSpeed), raisedSpeed);
}

TEST_F(EconomyJourney, TheWholeMarketCanBeBoughtAndNoStatEverFalls) {
    StartWith(1e7);
    EconomyManager::SetCurrencyAmount(CurrencyType::c_shell_blue, 1e3);
    VisitMarket();
    // One slot per stat, in the order of GetStats, all starting at 0. It is filled by the check
    // below and serves again after the restart.
    std::vector<double> best(StatManager::GetStatsCount());
    // The claws' wait is the one stat that gets better as it falls, from the moment the claws come.
    const auto expectNoLoss = [&] {
        for (int i = 0; const StatItem* stat : StatManager::GetStats()) {
            // Stores the new value and hands back the old one in a single step, so a stat is
            // compared with its value at the last check and not with that at the start.
            const double before = std::exchange(best[i++], stat->Value());
            // The cooldown is 0 until the claws are there. Its first step, say from 0 to 8, is
            // allowed as a rise; from then on, 8 to 6 passes and 6 to 8 fails.
            if (stat->Details().name == StatName::CrabClawsCooldown && before > 0) {
                EXPECT_LE(stat->Value(), before) << "CrabClawsCooldown";
            } else {
                EXPECT_GE(stat->Value(), before) << EnumName(stat->Details().name);
            }
        }
    };
    for (int level = 0;; ++level) {
        // The loop has no limit of its own. If a press fails to raise the level by exactly one,
        // this ends the test instead of letting it run forever.
        ASSERT_EQ(Market().Level(), level);
        for (BMarketUpgradeUIItem* row : FindAllInScenes<BMarketUpgradeUIItem>()) {
            // The button is looked up again after each purchase, as the row may change. A row
            // without a button has nothing more to sell, which ends its loop.
            while (Button* buy = row->FindInChildren<Button>()) {
                buy->OnClick.Invoke();
                expectNoLoss();
            }
        }
        // Asked before the press, so no further level is requested at the top one.
        if (Market().IsPanelLevelMaxed()) break;
        Press("LEVEL UP");
        expectNoLoss();
    }
    EXPECT_EQ(Market().Progress(), 1);

    Restart();
    EXPECT_TRUE(Market().IsPanelLevelMaxed());
    for (int i = 0; const StatItem* stat : StatManager::GetStats()) EXPECT_DOUBLE_EQ(stat->Value(), best[i++]);

    // With every card on top, the creature must still have the body for it.
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        while (!UpgradeManager::HasMaxLevel(type)) FindInScenes<UpgradeManager>()->IncreaseUpgradeLevel(type);
    }
    // The creature needs more tentacles than may catch at once, and a tentacle must chase farther
    // than it catches.
    EXPECT_GT(std::ssize(Parts().tentacles->Tentacles()), Stat(StatName::CatchingTentacles));
    EXPECT_GT(Tentacle(0).tentacleLocalData.configs->chaseRadius, Stat(StatName::CatchingRadius));
    const IStatItem& speed = StatManager::GetStatByName(StatName::MoveSpeed);
    EXPECT_GT(speed.MaxValue() - speed.MinValue(), 3);
}

TEST_F(EconomyJourney, AnUpgradeIsPaidForReportedShownInTheStatMenuAndOutlastsARestart) {
    StartWith(1000);
    const double healthBefore = Stat(StatName::HP);
    // Kept as a copy, since the current settings may be those of the next level once the upgrade
    // is bought.
    const std::vector<CurrencyAmount> price = UpgradeManager::GetCurrentSettings(UpgradeType::HP).currencies;
    // Makes sure that there is a single price, in bones, before price[0] is used below.
    ASSERT_THAT(price, ElementsAre(testing::Field(&CurrencyAmount::currencyType, CurrencyType::c_fishbone)));
    Press("OpenUpgrades");
    Wait(0.5);
    Press("HP/Buy");
    Wait(0.5);
    Press("Close");
    Wait(0.5);
    EXPECT_EQ(Bones(), 1000 - price[0].currencyValue);
    EXPECT_EQ(UpgradeManager::GetUpgradeLevel(UpgradeType::HP), 1);
    const double health = Stat(StatName::HP);
    EXPECT_GT(health, healthBefore);
    EXPECT_THAT(Analytics("upgrade_made"), ElementsAre(AllOf(HasSubstr("main_upgrade"), HasSubstr("hp"))));

    Press("StatButton");
    Press("Stats");
    Wait(0.5);
    // The menu writes a space before the value, so a health of 112.5 is looked for as " 112.5".
    EXPECT_TRUE(OnScreen(fmt::format(" {}", health)));
    EXPECT_TRUE(OnScreen("Tentacles"));
    EXPECT_FALSE(OnScreen("Income"));
    const PlayerStatInfoLayout& layout = *FindInScenes<PlayerStatInfoLayout>();
    ASSERT_EQ(layout.FindAllInChildren<StatInfoElement>().size(), 7u);
    EXPECT_EQ(RectTransform::Of(layout).Height(), 250);
    Press("Close");
    Wait(0.5);
    EXPECT_FALSE(OnScreen("Logbook"));

    Restart();
    EXPECT_EQ(Stat(StatName::HP), health);
    EXPECT_EQ(Bones(), 1000 - price[0].currencyValue);
}

}  // namespace
}  // namespace zarv
