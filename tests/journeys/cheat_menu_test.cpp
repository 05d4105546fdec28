/*
 * Works the testers' cheat menu mostly through its on-screen buttons and checks what they change:
 * wallet, level, upgrades, clock, HUD and stored prefs. Most tests begin with StartMidway, which
 * lays a stored save and the cheats option before the game starts; the companion's test starts in
 * the Deep Sea instead. Where a press should add to something, the old value is read first and the
 * check is on the difference, so it does not depend on the save's own numbers.
 */
#include <filesystem>

#include "engine/core/time.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_entity.h"
#include "game/app/zones/zone_manager.h"
#include "game/companions/companion/rizid_companion.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/persistence/prefs/local_prefs.h"
#include "game/root/debug/cheat_system.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// The testers' menu, on a game part-way through the Coral Sea, or down in the Deep Sea.
class CheatMenu : public DeepSeaTest {
protected:
    void StartMidway(bool cheats) {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        // Laid before Start, so the game opens on this save. Without overwrite_existing the copy
        // would throw on a file that the data folder already holds.
        fs::copy(project / "tests/journeys/sturdiness/saves/middle", dataFolder.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        options.cheats = cheats;
        Start();
    }

    static CheatSystem& Menu() { return *FindInScenes<CheatSystem>(Search::IncludeInactive); }

    // Searches the buttons as they are dealt at the time of the call. A type without a button
    // throws, which ends the test with a message instead of giving back a reference to nothing.
    static CheatCurrencyButton& ButtonFor(CurrencyType type) {
        for (CheatCurrencyButton* button : Menu().CurrencyButtons())
            if (button->Currency() == type) return *button;
        throw std::logic_error("no cheat button for " + EnumName(type));
    }
};

TEST_F(CheatMenu, StaysOutOfSightInNormalPlay) {
    StartMidway(false);
    EXPECT_FALSE(OnScreen("CHEATS"));
}

TEST_F(CheatMenu, ItsButtonsPayWhatTheySayOnceAPressEvenAfterTheyAreDealtAgain) {
    StartMidway(true);
    Press("CHEATS");
    Wait(1);
    EXPECT_TRUE(OnScreen("Button SKULL")) << "a quest item's button is named for the item";
    EXPECT_TRUE(OnScreen("Button GT KEY BLUE"));
    EXPECT_TRUE(OnScreen("Button ENERGY")) << "the energy store's unit, not a word broken in two";
    EXPECT_EQ(ButtonFor(CurrencyType::q_skull).Amount(), 1) << "quest items come one at a time";
    EXPECT_EQ(ButtonFor(CurrencyType::c_pearl).Amount(), 10'000);

    const double pearls = EconomyManager::GetCurrencyAmount(CurrencyType::c_pearl);
    Press("Button PEARL");
    EXPECT_DOUBLE_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::c_pearl), pearls + 10'000);

    // Dealt the currencies in order twice over, a button still pays once a press.
    Press("EVERY CURRENCY");
    Press("EVERY CURRENCY");
    // The button is fetched after both deals and taken by position, so the test holds whichever
    // currency comes first. Were a deal to leave an earlier press handler in place, the button
    // would pay more than once: with an amount of 10, a wallet of 50 would go to 70 or more
    // instead of 60.
    CheatCurrencyButton& first = *Menu().CurrencyButtons().front();
    const CurrencyType firstType = first.Currency();
    const double before = EconomyManager::GetCurrencyAmount(firstType);
    Press(first.GetObject().Name());
    EXPECT_DOUBLE_EQ(EconomyManager::GetCurrencyAmount(firstType), before + first.Amount());
}

TEST_F(CheatMenu, GivesWayToACinematic) {
    StartMidway(true);
    Press("CHEATS");
    Wait(1);
    // Proves that the button was up before the zone changes, so its absence afterwards can be put
    // down to the change.
    ASSERT_TRUE(OnScreen("Button PEARL"));
    FindInScenes<ZoneManager>()->ChangeZone(ZoneTypes::Tutorial);
    Wait(1);
    EXPECT_FALSE(OnScreen("Button PEARL"));
    FindInScenes<ZoneManager>()->ChangeZone(ZoneTypes::Default);
}

TEST_F(CheatMenu, ZeroingTouchesOnlyTheCurrenciesAndTheKeysComeInOnes) {
    StartMidway(true);
    // Both amounts start above zero, so the fishbones at 0 and the skulls still at 3 show what the
    // press did and what it left alone.
    EconomyManager::SetCurrencyAmount(CurrencyType::q_skull, 3);
    EconomyManager::SetCurrencyAmount(CurrencyType::c_fishbone, 500);
    Press("CHEATS");
    Press("ZERO CURRENCIES");
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone), 0);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::q_skull), 3) << "a quest item is not a currency";
    Press("STATUE KEYS");
    for (const CurrencyType key : {CurrencyType::mq_gt_key_blue, CurrencyType::mq_gt_key_yellow})
        EXPECT_EQ(EconomyManager::GetCurrencyAmount(key), 1);
}

TEST_F(CheatMenu, ALevelUpWithItsPresetRaisesOnlyWhatIsBelowIt) {
    StartMidway(true);
    const int level = ExperienceManager::GetCurrentLevel();
    const int cargo = UpgradeManager::GetUpgradeLevel(UpgradeType::CargoCapacity);
    Press("CHEATS");
    Press("+1 LEVEL, UPGRADED");
    EXPECT_EQ(ExperienceManager::GetCurrentLevel(), level + 1);
    // Looks up the preset for the level just reached: from level 4, the one for 5. The assertion
    // after it must stay ahead of the loop, which reads through the iterator.
    const auto preset = std::ranges::find(Menu().Upgrades, level + 1, &CheatSystem::UpgradesByLevel::PlayerLevel);
    ASSERT_NE(preset, Menu().Upgrades.end()) << "the shipped menu has a preset for the level after the save's";
    // At least, not exactly, the preset's level: an upgrade at 6 with a preset of 4 may stay at 6,
    // while one at 2 must have come up to 4.
    for (const CheatSystem::Upgrade& upgrade : preset->MainUpgrades) {
        EXPECT_GE(UpgradeManager::GetUpgradeLevel(upgrade.Type), upgrade.Level) << EnumName(upgrade.Type);
    }
    EXPECT_GE(UpgradeManager::GetUpgradeLevel(UpgradeType::CargoCapacity), cargo) << "never lowered";
}

TEST_F(CheatMenu, TheSpeedButtonsSetTheClockAndTheBarHidesTheHud) {
    StartMidway(true);
    Press("CHEATS");
    Press("SPEED x3");
    EXPECT_FLOAT_EQ(Time::Scale(), 3);
    Press("SPEED x1");
    Press("Close");
    Wait(1);
    Press("Hide Cheat Menu");
    Wait(1);
    // With the bar hidden, its own button is what brings the menu back, so that one has to stay on
    // screen while the HUD and CHEATS go.
    EXPECT_TRUE(OnScreen("Show Cheat Menu"));
    EXPECT_FALSE(OnScreen("UPGRADE")) << "the HUD steps aside";
    EXPECT_FALSE(OnScreen("CHEATS"));
    Press("Show Cheat Menu");
    Wait(1);
    EXPECT_TRUE(OnScreen("CHEATS"));
    EXPECT_TRUE(OnScreen("UPGRADE"));
}

TEST_F(CheatMenu, WipingAllResetsTheLocalStoreToo) {
    StartMidway(true);
    // The mark is set and saved before the wipe, so there is a stored key for the wipe to remove.
    LocalPrefs::SetString("cheat-test-mark", "kept?");
    LocalPrefs::Save(LocalPrefs::defaultFileName);
    Menu().ResetCloudAndLocal();
    EXPECT_FALSE(LocalPrefs::HasKey("cheat-test-mark")) << "the tables are cleared, not written back";
    Wait(1.5);
    EXPECT_TRUE(game->QuitRequested());
}

TEST_F(CheatMenu, RizidRestedEndsARunningRestAndNothingElse) {
    options.cheats = true;
    StartInTheDeepSea(13);
    // The quest is set before the restart, and the companion is looked up after it. The reference
    // below then belongs to the restarted game, and since it is a reference, later reads follow
    // the live values.
    FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataMainQuest>().SetQuest("MainQuest_Rizid", true);
    Restart();
    Wait(1);
    const CompanionSystem::RizidLocalData& rizid = FindInScenes<CompanionSystem::RizidCompanion>()->LocalData();
    const auto state = [&] { return rizid.State.Value(); };
    ASSERT_TRUE(game->RunUntil([&] { return state() == RizidStates::Available; }, 10));
    Press("RizidButton/Ready");
    ASSERT_TRUE(game->RunUntil([&] { return state() == RizidStates::Action; }, 2));

    // Out with the creature, Rizid is not sent home by it.
    const double actionLeft = rizid.actionDuration;
    Press("CHEATS");
    Press("RIZID RESTED");
    Wait(0.5);
    EXPECT_EQ(state(), RizidStates::Action);
    // Half a second of play should take about 0.5 off the action, and the tolerance allows for
    // uneven frames: from 20 left, 18.9 to 20.1 passes.
    EXPECT_NEAR(rizid.actionDuration, actionLeft - 0.5, 0.6);
    Press("Close");

    ASSERT_TRUE(game->RunUntil([&] { return state() == RizidStates::Cooldown; }, actionLeft + 15));
    Wait(1);
    // More than a minute of rest must remain, so that the change to Available below comes from the
    // button and not from the rest running out during the presses.
    ASSERT_GT(rizid.cooldownDuration, 60) << "it rests";
    Press("CHEATS");
    Press("RIZID RESTED");
    EXPECT_EQ(state(), RizidStates::Available);
    EXPECT_DOUBLE_EQ(rizid.cooldownDuration, rizid.stats.CooldownDuration()) << "the next rest is a whole one";
    Press("Close");
    Wait(1);
    EXPECT_TRUE(OnScreen("RizidButton/Ready"));
}

}  // namespace
}  // namespace zarv
