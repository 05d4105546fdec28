/*
 * Checks how farm factories make products over time, in play and away, and pay them out once. A
 * test places a factory in the lagoon or uses the one already in the Hearth, lets time pass
 * through a restart, then compares the panel's texts, the wallet and the saved production.
 * Restarts and kills replace the running game, so factories are looked up again after each of
 * them. Remote values are given through a file that must be in place before the start that reads
 * it.
 */
#include "game/buildings/farmfactory/farm_factory.h"
#include "game/buildings/economy_buildings_test.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/buildings/farmfactory/panels/farm_building.h"

namespace zarv {
namespace {

/// The shipped shell works makes 2 blue shells every 10 minutes up to 24, and a traded shell every 20 up to 8.
class FactoryJourney : public EconomyBuildingsTest {
protected:
    // Doubled braces are fmt's escape for literal ones; the single pairs take the factory and the
    // title. The title is also what OpenPanel presses, and the name "Works" is how a test finds
    // the object in the scene.
    void StartWithFactory(const std::string& factory, const std::string& title) {
        StartWith(fmt::format(R"({{ "extends": "buildings/farm_factory", "name": "Works",
                                   "with": {{ "factory": "{}", "level": 1, "title": "{}" }} }})",
                              factory, title));
    }

    // Inactive objects are searched too, so a factory that is dormant or not yet risen is still
    // found. The reference holds only until the next restart or kill.
    template <class T>
    static T& Factory() {
        return *FindInScenes<T>(Search::IncludeInactive);
    }

    // Matches by currency and not by position, so the checks hold whatever order the products are
    // configured in. A missing product throws with its name, which tells more than a failed amount
    // would.
    static const FarmCurrencyRData& Product(const FarmFactory& factory, CurrencyType type) {
        for (const Ref<DefaultFarmCurrency>& product : factory.Currencies()) {
            if (product->Remote.type == type) return *product->RData;
        }
        throw Error(fmt::format("no product of {}", EnumName(type)));
    }

    void OpenPanel(const std::string& title) {
        GoTo(kLagoon);
        Press(title);
        Wait(1);
    }

    /// Quits, and starts again with these remote values.
    void RestartWithRemote(const std::string& remote) {
        // The old game is ended and destroyed before the file is written and a new one started, so
        // the two never share the data folder. The option stays set for later starts in the same
        // test.
        game->Quit();
        game.reset();
        dataFolder.Write("remote.json", remote);
        options.remoteConfig = dataFolder.Path() / "remote.json";
        Start();
    }
};

TEST_F(FactoryJourney, RisesOnceRunningAndPaysForTheTimeAwayOnce) {
    StartWithFactory("ShellFarmFactory", "Shell works");
    ASSERT_TRUE(game->RunUntil([] { return Factory<ShellFarmFactory>().OnRunning(); }, 5));
    // Running comes before unlocked: the factory already runs here but has not risen yet. After
    // the restart below it is found unlocked.
    EXPECT_FALSE(Factory<ShellFarmFactory>().DidUnlocked());
    Wait(4);
    OpenPanel("Shell works");
    EXPECT_TRUE(OnScreen("0 / 24"));
    EXPECT_TRUE(OnScreen("0 / 8"));
    EXPECT_FALSE(OnScreen("Collect all").value().pressable);

    // An hour away: 2 for the running cycle and 10 for five more; the traded shell's 1 and 2.
    Restart(3600);
    EXPECT_TRUE(Factory<ShellFarmFactory>().DidUnlocked());
    OpenPanel("Shell works");
    EXPECT_TRUE(OnScreen("12 / 24"));
    EXPECT_TRUE(OnScreen("3 / 8"));
    // Emptied first, so that the wallet afterwards shows just what the collect paid.
    SetWallet(0, CurrencyType::c_shell_blue);
    Press("Collect all");
    EXPECT_EQ(Wallet(CurrencyType::c_shell_blue), 12);
    EXPECT_EQ(Wallet(CurrencyType::c_shell_blue_exchange), 3);
    EXPECT_TRUE(OnScreen("0 / 24"));
    EXPECT_EQ(Analytics("farm_currency_collected").size(), 2);

    // Killed at once, the collect and its payment are kept or forgotten together: paid once either way.
    KillAndStart(0);
    const double kept = Wallet(CurrencyType::c_shell_blue);
    // Either the payment was kept and production is 0, or both were forgotten and 12 wait to be
    // collected again. A sum of 24 would mean paid twice, and 0 would mean lost.
    EXPECT_NEAR(kept + Product(Factory<ShellFarmFactory>(), CurrencyType::c_shell_blue).currentProduction, 12, 1e-9);
    // Collecting again in the forgotten case brings both outcomes to the same state, 12 in the
    // wallet, before the last kill.
    if (kept == 0) {
        OpenPanel("Shell works");
        Press("Collect all");
    }

    // A kill after the next save must not bring back what was collected.
    Save();
    KillAndStart(0);
    EXPECT_EQ(Wallet(CurrencyType::c_shell_blue), 12);
    EXPECT_NEAR(Product(Factory<ShellFarmFactory>(), CurrencyType::c_shell_blue).currentProduction, 0, 1e-9);
}

TEST_F(FactoryJourney, TheEnergyWorksFillsTheStoreAndNoWalletChip) {
    StartWithFactory("EnergyFarmFactory", "Energy works");
    ASSERT_TRUE(game->RunUntil([] { return Factory<EnergyFarmFactory>().OnRunning(); }, 5));
    Restart(3600);
    // The store takes energy from outside before it runs for the player.
    auto& store = *FindInScenes<EnergyCargoCapacity>(Search::IncludeInactive);
    // Read after the hour away, so that only the collect can account for the 12 added.
    const int before = store.CurrentEnergyAmount();
    OpenPanel("Energy works");
    EXPECT_TRUE(OnScreen("12 / 12"));
    EXPECT_TRUE(OnScreen("%100"));
    EXPECT_TRUE(FindObjectNamed("Works")->GetTransform().FindDescendant("Wallet")->GetTransform().ChildCount() == 1)
        << "only the hidden chip template";
    Press("Collect");
    EXPECT_EQ(store.CurrentEnergyAmount(), before + 12);
}

// The pearl works of the Hearth, which is the only one, since all share one saved record.
TEST_F(FactoryJourney, ThePearlWorksRisesWithThePlayerAndKeepsEachCurrencysAmount) {
    StartWith("");
    Wait(2);
    auto& pearls = Factory<PearlFarmFactory>();
    EXPECT_TRUE(pearls.OnSystemActive());
    EXPECT_FALSE(pearls.OnRunning()) << "its first level asks for level 9";

    ReachLevel(9);
    ASSERT_TRUE(game->RunUntil([&] { return Factory<PearlFarmFactory>().OnRunning(); }, 5));
    // Levels count from 0: player level 9 opens level 0, and level 12 brings level 1.
    EXPECT_EQ(Factory<PearlFarmFactory>().Level(), 0);
    EXPECT_EQ(Factory<PearlFarmFactory>().NextRequirmentLevel(), 12);
    // The shell and energy works of the Hearth opened on the way, at levels 7 and 8.
    EXPECT_EQ(std::ranges::count_if(
                  Analytics("farm_opened"),
                  [](const std::string& line) { return line.find(R"("farm_type":"pearl")") != std::string::npos; }),
              1);

    Restart(7200);
    ReachLevel(12);
    auto& grown = Factory<PearlFarmFactory>();
    EXPECT_EQ(grown.Level(), 1);
    EXPECT_EQ(Product(grown, CurrencyType::c_pearl).currentProduction, 4) << "carried over from the first level";
    // A product that first appears at the new level starts empty.
    EXPECT_EQ(Product(grown, CurrencyType::c_shell_blue).currentProduction, 0);
    EXPECT_EQ(Analytics("pearl_farm_level_up").size(), 1);

    // Another order of the products at the next start must not hand the pearls to the shells.
    RestartWithRemote(R"({"farm_pearl": {"isActive": true, "levelSpecificProducts": [
        {"requirmentLevel": 9, "products": [{"type": "c_pearl", "productionMinute": 30, "productionGainAmount": 1, "maximumProduction": 5}]},
        {"requirmentLevel": 12, "products": [
          {"type": "c_shell_blue", "productionMinute": 10, "productionGainAmount": 2, "maximumProduction": 20},
          {"type": "c_pearl", "productionMinute": 20, "productionGainAmount": 1, "maximumProduction": 8}]}]}})");
    ASSERT_TRUE(game->RunUntil([] { return Factory<PearlFarmFactory>().OnRunning(); }, 5));
    EXPECT_EQ(Product(Factory<PearlFarmFactory>(), CurrencyType::c_pearl).currentProduction, 4);
    // The record has two levels, so level 1 is the last.
    EXPECT_TRUE(Factory<PearlFarmFactory>().IsMaxLevel());
}

TEST_F(FactoryJourney, ARemoteRecordWithoutLevelsLeavesThePearlWorksDormant) {
    dataFolder.Write("remote.json", R"({"farm_pearl": {"isActive": true, "levelSpecificProducts": []}})");
    options.remoteConfig = dataFolder.Path() / "remote.json";
    StartWith("");
    Wait(2);
    // An empty list of levels switches the whole system off, unlike a player level that is too
    // low, which leaves it active but not running.
    EXPECT_FALSE(Factory<PearlFarmFactory>().OnSystemActive());
    EXPECT_EQ(log.TakeWarnings().size(), 1);
}

TEST_F(FactoryJourney, ARemoteTextThatIsNotJsonFallsBackAndACycleOfZeroMakesNothingAway) {
    // The file itself is valid JSON; only the text held under farm_shell fails to parse, so the
    // fallback concerns that one record.
    dataFolder.Write("remote.json", R"({"farm_shell": "{ not json"})");
    options.remoteConfig = dataFolder.Path() / "remote.json";
    StartWithFactory("ShellFarmFactory", "Shell works");
    ASSERT_TRUE(game->RunUntil([] { return Factory<ShellFarmFactory>().OnRunning(); }, 5));
    EXPECT_EQ(Factory<ShellFarmFactory>().Currencies().size(), 2) << "the shipped products";
    EXPECT_FALSE(log.TakeWarnings().empty());

    RestartWithRemote(R"({"farm_shell": {"isActive": true, "products": [
        {"type": "c_shell_blue", "productionMinute": 0, "productionGainAmount": 2, "maximumProduction": 24}]}})");
    // A cycle of 0 minutes gives no count of cycles for the day away, so the amount must stay 0
    // instead of jumping to the maximum of 24.
    game->Restart(86400);
    ASSERT_TRUE(game->RunUntil([] { return Factory<ShellFarmFactory>().OnRunning(); }, 5));
    EXPECT_EQ(Product(Factory<ShellFarmFactory>(), CurrencyType::c_shell_blue).currentProduction, 0);
}

// The sign stands before the figure. With 400 of 600 still to go, a third is done and reads
// %33.333, while 0.25 is a whole 25 and shows no decimals.
TEST(FactoryPanels, ProgressReadsAsAPercentageWithThreeDecimalsWhenNotWhole) {
    const std::pair<float, std::string> cases[] = {
        {0.25F, "%25"}, {1 - 400.0F / 600, "%33.333"}, {1, "%100"}, {0, "%0"}};
    for (const auto& [progress, text] : cases) EXPECT_EQ(UIFarmCurrencyProductTimer::ProgressText(progress), text);
}

}  // namespace
}  // namespace zarv
