/*
 * Follows bots from their purchase to the sale of their load: a hunter catches its own, a gatherer
 * takes the creature's, and both carry it to a base that pays the wallet. A bot's State value
 * steers it, and tests wait on it or set it; its capacity system holds the load as carriages and
 * sells them. Bots are made from count levels that BotManager keeps by kind and sea, so a test may
 * buy on the screen, call a row's handler or raise the level itself. Setting the wallet first
 * makes the amounts exact.
 */
#include "engine/navigation/navigation.h"
#include "game/app/events/bot_shop_events.h"
#include "game/app/levels/level_system.h"
#include "game/buildings/economy_buildings_test.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/companions/bots/bot_agent.h"
#include "game/companions/bots/bot_controller.h"
#include "game/companions/bots/bot_manager.h"
#include "game/companions/bots/bot_shop_base.h"
#include "game/companions/bots/bot_ui.h"
#include "game/companions/bots/capacity_system.h"
#include "game/companions/bots/ui_bot_upgrade.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/economy/stats/stat_manager.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

// The bot manager and the bots number the seas this way, while the shops are told apart by
// BotShopArea.
constexpr int kCoralSea = 1;
constexpr int kDeepSea = 2;

/// The shipped seas with their bot shops, the hero past the tutorial.
class BotsJourney : public EconomyBuildingsTest {
protected:
    static BotManager& Keeper() { return *FindInScenes<BotManager>(Search::IncludeInactive); }
    // Throws when there is none, so the callers can use the reference without a check. The same
    // goes for Row().
    static BotShopBase& Shop(BotShopArea area) {
        for (BotShopBase* shop : FindAllInScenes<BotShopBase>(Search::IncludeInactive)) {
            if (shop->area == area) return *shop;
        }
        throw std::runtime_error("no bot shop in that sea");
    }
    static UIBotUpgrade& Row(BotShopArea area, BotShopUpdateType type) {
        // The rows can be reached without opening the screen, which lets a test buy through a
        // row's handler while other panels are up.
        for (const Ref<UIBotUpgrade>& row : Shop(area).localData.hud->screen->Rows()) {
            if (row->UpdateType() == type) return *row;
        }
        throw std::runtime_error("no such row");
    }
    // Counts inactive bots too and gives an empty list when there are none, so front() needs a bot
    // to have been made first.
    static std::vector<BotController*> Bots(BotType type, int area) {
        std::vector<BotController*> bots;
        for (BotController* bot : FindAllInScenes<BotController>(Search::IncludeInactive)) {
            if (bot->LocalData().botConfig->botType == type && bot->GetBotArea() == area) bots.push_back(bot);
        }
        return bots;
    }
    static EnergyCargoCapacity& Store() { return *FindInScenes<EnergyCargoCapacity>(Search::IncludeInactive); }

    /// Swims to the Coral Sea's shop and opens its screen by touch.
    void OpenCoralSeaShop() {
        GoTo(Shop(BotShopArea::CoralSea).GetTransform().Position());
        Press("Bots");
        Wait(1);
    }
    /// Taps a row's buy button.
    void Buy(std::string_view row) { Press(fmt::format("{}/Buy", row)); }

    /// Gives the bot a catch of so many units, each worth 10 bones, and sends it home with it.
    void SendHomeWith(BotController& bot, int units) {
        // Eight units make a carriage worth 80 bones. The state is set by hand, so the bot turns
        // home without having hunted.
        bot.LocalData().capacitySystem->AddCarriage(Carriage{{{CurrencyType::c_fishbone, 10.0 * units}}, units});
        bot.LocalData().State.SetValue(BotState::MovingToBase);
    }
    bool RunUntilState(BotController& bot, BotState state, double seconds) {
        return game->RunUntil([&bot, state] { return bot.LocalData().State.Value() == state; }, seconds);
    }
};

TEST_F(BotsJourney, AHunterBoughtByTouchHuntsFillsAndSellsAtItsBase) {
    StartWith("");
    ReachLevel(4);
    // Reaching the level brings up a panel that has to be dismissed before the shop can be
    // touched.
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("Continue").has_value(); }, 10));
    Press("Continue");
    SetWallet(20000);
    OpenCoralSeaShop();
    EXPECT_FALSE(Row(BotShopArea::CoralSea, BotShopUpdateType::HunterCapacity).CanBuy())
        << "an upgrade waits for its bot";
    EXPECT_TRUE(Bots(BotType::Hunter, kCoralSea).empty());

    Buy("HunterCount");
    // The first hunter costs 600, which leaves 19400.
    EXPECT_EQ(Wallet(), 20000 - 600);
    ASSERT_EQ(Bots(BotType::Hunter, kCoralSea).size(), 1);
    EXPECT_EQ(BotManager::GetBotCountLevel(BotType::Hunter, kCoralSea), 1);
    EXPECT_THAT(Analytics("upgrade_made"), testing::Contains(testing::HasSubstr("\"huntercount\"")));
    // The same row refused before the purchase; one hunter in this sea is what opens it.
    EXPECT_TRUE(Row(BotShopArea::CoralSea, BotShopUpdateType::HunterCapacity).CanBuy());

    BotController& hunter = *Bots(BotType::Hunter, kCoralSea).front();
    Buy("HunterCapacity");
    EXPECT_EQ(hunter.LocalData().capacitySystem->GetMaxCapacity(), 12) << "its cargo grows at once";
    Press("Close");
    Leave();

    // It catches until its cargo is full or no ground takes more, then swims home and sells.
    SetWallet(0);
    // Keeps the largest load seen, so that a hunter turning home without ever having caught
    // anything does not end the wait.
    int mostCarried = 0;
    ASSERT_TRUE(game->RunUntil(
        [&hunter, &mostCarried] {
            mostCarried = std::max(mostCarried, hunter.LocalData().capacitySystem->GetCurrentCapacity());
            return mostCarried > 0 && hunter.LocalData().State.Value() == BotState::MovingToBase;
        },
        600));
    // A bot is idle again once it has unloaded, so the empty cargo and the filled wallet can be
    // checked right after.
    ASSERT_TRUE(RunUntilState(hunter, BotState::Idle, 120));
    EXPECT_EQ(hunter.LocalData().capacitySystem->GetCurrentCapacity(), 0);
    EXPECT_GT(Wallet(), 0) << "the catch is paid into the wallet";
    EXPECT_FALSE(Analytics("bot_stomach_dumped").empty());
}

TEST_F(BotsJourney, APaidGathererAppearsAtOnceThoughAnotherSeaHasOne) {
    StartWith("");
    // Raises the level without shop or payment. The bot itself comes with the next start, which
    // makes it from the saved level.
    BotManager::IncreaseBotCountLevel(BotType::Gatherer, kDeepSea);
    Save();
    KillAndStart(0);
    ASSERT_TRUE(game->RunUntil([] { return !Bots(BotType::Gatherer, kDeepSea).empty(); }, 5));

    SetWallet(20000);
    OpenCoralSeaShop();
    Buy("GathererCount");
    // Checked without any wait after the purchase: the bot has to be made within the touch, even
    // though a gatherer already exists in the Deep Sea.
    EXPECT_EQ(Bots(BotType::Gatherer, kCoralSea).size(), 1);
    Buy("GathererCount");
    EXPECT_EQ(Bots(BotType::Gatherer, kCoralSea).size(), 2);
    EXPECT_TRUE(OnScreen("MAX!")) << "a count at its last row is finished";
    EXPECT_FALSE(Row(BotShopArea::CoralSea, BotShopUpdateType::GathererCount).CanBuy());
}

TEST_F(BotsJourney, AGathererTakesThePlayersCatchAndSellsIt) {
    StartWith("");
    SetWallet(20000);
    OpenCoralSeaShop();
    Buy("GathererCount");
    Press("Close");
    BotController& gatherer = *Bots(BotType::Gatherer, kCoralSea).front();
    // Lets the new gatherer settle before there is a catch, so that the trip to the creature
    // begins from rest.
    ASSERT_TRUE(RunUntilState(gatherer, BotState::Idle, 5));

    SetWallet(0);
    GoTo(Shop(BotShopArea::CoralSea).GetTransform().Position());
    // Puts 7 units worth 70 bones into the creature's stomach. With the wallet at 0, the 70 at the
    // end can come from the gatherer's sale alone.
    CapacityManager::AddDrop({{CurrencyType::c_fishbone, 70}}, 7);
    // The gatherer turns home once it has taken the catch, so this state marks the moment when the
    // load has changed hands.
    ASSERT_TRUE(RunUntilState(gatherer, BotState::MovingToBase, 60));
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 0) << "it takes the whole catch, which fits its cargo";
    EXPECT_EQ(gatherer.LocalData().capacitySystem->GetCurrentCapacity(), 7);
    ASSERT_TRUE(RunUntilState(gatherer, BotState::Idle, 60));
    EXPECT_EQ(Wallet(), 70);
}

TEST_F(BotsJourney, BotsComeBackAfterARestartWithTheirUpgrades) {
    StartWith("");
    SetWallet(20000);
    OpenCoralSeaShop();
    Buy("HunterCount");
    Buy("HunterCapacity");
    Buy("HunterCapacity");
    Press("Close");
    // The purchases have to be in storage before the restart, which rebuilds the bots from there.
    Save();
    KillAndStart(0);
    ASSERT_TRUE(game->RunUntil([] { return !Bots(BotType::Hunter, kCoralSea).empty(); }, 5));
    ASSERT_EQ(Bots(BotType::Hunter, kCoralSea).size(), 1);
    // The first capacity upgrade gives 12 and the second 16, so both were kept.
    EXPECT_EQ(Bots(BotType::Hunter, kCoralSea).front()->LocalData().capacitySystem->GetMaxCapacity(), 16);
    EXPECT_TRUE(Bots(BotType::Hunter, kDeepSea).empty());
}

TEST_F(BotsJourney, OnTheEnergyRouteABotPoursWhatEnergyTakesAndWaitsForMore) {
    StartWith("");
    ReachLevel(8);
    ASSERT_TRUE(game->RunUntil([] { return Store().OnRunning(); }, 5));
    // Bought by touch elsewhere; here the level-up and the store's own panel are on the screen.
    SetWallet(20000);
    // The handler is called without a touch, so it works with the screen closed and panels in the
    // way.
    Row(BotShopArea::CoralSea, BotShopUpdateType::HunterCount).UpgradeButtonOnClick();
    BotController& hunter = *Bots(BotType::Hunter, kCoralSea).front();
    // Waits until the hunter is under way by itself, so that the state forced on it below does not
    // mix with its start.
    ASSERT_TRUE(RunUntilState(hunter, BotState::MovingToObjective, 30));

    // With the store empty nothing can be poured, and the bot must stop at the base with all 8
    // units.
    Store().Consume(Store().CurrentEnergyAmount());
    SetWallet(0);
    SendHomeWith(hunter, 8);
    ASSERT_TRUE(RunUntilState(hunter, BotState::WaitForEnergyState, 120));
    EXPECT_EQ(Wallet(), 0) << "nothing is paid until the whole load is poured";
    EXPECT_EQ(hunter.LocalData().capacitySystem->GetCurrentCapacity(), 8);
    // Without new energy the bot must neither give up nor sell; three seconds would show either.
    Wait(3);
    EXPECT_EQ(hunter.LocalData().State.Value(), BotState::WaitForEnergyState);

    // Five energy is enough for the rest of the load, and the 80 bones are paid in one sum at its
    // end.
    Store().Gain(5);
    ASSERT_TRUE(RunUntilState(hunter, BotState::Idle, 30));
    EXPECT_EQ(Wallet(), 80);
    EXPECT_EQ(hunter.LocalData().capacitySystem->GetCurrentCapacity(), 0);
}

TEST_F(BotsJourney, ABotsLoadGivesWayWithinTheCreaturesReachAndShowsBeyondIt) {
    StartWith("");
    SetWallet(20000);
    OpenCoralSeaShop();
    Buy("GathererCount");
    Press("Close");
    BotController& gatherer = *Bots(BotType::Gatherer, kCoralSea).front();
    ASSERT_TRUE(RunUntilState(gatherer, BotState::Idle, 5));
    const BotUI& ui = *gatherer.LocalData().botUI;
    GoTo(kLagoon);
    const Vec3 creature = PlayerController::GetPlayerPosition();
    // Read from the live stat, so the distances follow the creature's real reach. At a reach of 10
    // the near cases lie 9 away and the far one 14.
    const auto reach = static_cast<float>(StatManager::GetStatByName(StatName::CatchingRadius).Value());

    // Beside the creature, on three sides, outside the ring that the world labels keep out of but where the
    // tentacles reach; then beyond the reach, with the bot still in sight.
    const struct {
        Vec3 away;
        bool shown;
    } cases[] = {{Vec3(reach * 0.9f, 0, 0), false},
                 {Vec3(0, 0, reach * 0.9f), false},
                 {Vec3(0, 0, -reach * 0.9f), false},
                 {Vec3(0, 0, reach + 4), true}};
    for (const auto& [away, shown] : cases) {
        // Warp reports whether the spot could be taken; without the assertion a failed warp would
        // test the bot's old place.
        ASSERT_TRUE(gatherer.Require<NavigationAgent>().Warp(creature + away));
        // Long enough for the gauge to be updated and too short for the bot to swim off.
        Wait(0.1);
        EXPECT_EQ(ui.IsGaugeOverCreature(), !shown) << away.x << ", " << away.z;
        EXPECT_EQ(OnScreen("GathererBot/Gauge/Load").has_value(), shown) << away.x << ", " << away.z;
    }
}

TEST_F(BotsJourney, ABotShowsItsLoadAndOneIconPerCurrency) {
    StartWith("");
    SetWallet(20000);
    OpenCoralSeaShop();
    Buy("HunterCount");
    Press("Close");
    Leave();
    BotController& hunter = *Bots(BotType::Hunter, kCoralSea).front();
    // The cargo is filled by hand, so the bot has to be running with its display in place first.
    ASSERT_TRUE(game->RunUntil([&hunter] { return hunter.IsRunning(); }, 5));
    CapacitySystem& cargo = *hunter.LocalData().capacitySystem;
    const BotUI& ui = *hunter.LocalData().botUI;

    cargo.AddCarriage(Carriage{{{CurrencyType::c_fishbone, 5}}, 2});
    cargo.AddCarriage(Carriage{{{CurrencyType::c_fishbone, 3}}, 1});
    ASSERT_NE(ui.ElementOf(CurrencyType::c_fishbone), nullptr);
    EXPECT_EQ(ui.UpperGrid().GetTransformCount(), 1) << "one element for both carriages";
    // A larger cargo refreshes the display, and the refresh must not add a second icon for the
    // bones.
    Row(BotShopArea::CoralSea, BotShopUpdateType::HunterCapacity).UpgradeButtonOnClick();
    EXPECT_EQ(cargo.GetMaxCapacity(), 12);
    EXPECT_EQ(ui.UpperGrid().GetTransformCount(), 1);

    // A carriage of six currencies puts its first four above, beside the bones, and the other two below.
    cargo.AddCarriage(Carriage{{{CurrencyType::c_shell_blue, 1},
                                {CurrencyType::c_bottle_purple, 1},
                                {CurrencyType::c_pearl, 1},
                                {CurrencyType::c_deep_bone, 1},
                                {CurrencyType::c_bottle_red, 1},
                                {CurrencyType::c_bottle_white, 1}},
                               1});
    // The bones and the first four new currencies fill the upper grid with five, and two of the
    // six are left for the lower one.
    EXPECT_EQ(ui.UpperGrid().GetTransformCount(), 5);
    EXPECT_EQ(ui.LowerGrid().GetTransformCount(), 2);

    // A partial unload comes off the first carriage and pays nothing.
    SetWallet(0);
    cargo.SellCapacityByValue(3);
    // The carriages hold 2, 1 and 1 units. Taking off 3 leaves 1 in all, and the first carriage
    // alone bears it: 2 - 3 = -1.
    EXPECT_EQ(cargo.GetCurrentCapacity(), 1);
    EXPECT_EQ(cargo.GetCarriage().front().capacity, -1);
    EXPECT_EQ(Wallet(), 0);

    cargo.SellAll();
    // The bones of both carriages, 5 + 3, are paid in full: the partial unload took units and no
    // money.
    EXPECT_EQ(Wallet(), 8);
    EXPECT_EQ(ui.ElementOf(CurrencyType::c_fishbone), nullptr);
    EXPECT_EQ(ui.UpperGrid().GetTransformCount() + ui.LowerGrid().GetTransformCount(), 0);
}

/// The creature down in the Deep Sea, with a gatherer bought for the Coral Sea, whose ground does not reach it.
class GathererAcrossTheSeas : public DeepSeaTest {
protected:
    BotController& BuyCoralSeaGatherer() {
        BotManager::IncreaseBotCountLevel(BotType::Gatherer, kCoralSea);
        // The event names the row and the sea but carries no count, so the level has to be raised
        // before it is sent.
        EventManager::BotShop::OnBotShopUpdated.Invoke(BotShopUpdateType::GathererCount, kCoralSea);
        for (BotController* bot : FindAllInScenes<BotController>(Search::IncludeInactive)) {
            if (bot->LocalData().botConfig->botType == BotType::Gatherer && bot->GetBotArea() == kCoralSea) return *bot;
        }
        throw std::runtime_error("no gatherer was made");
    }
    bool RunUntilState(BotController& bot, BotState state, double seconds) {
        return game->RunUntil([&bot, state] { return bot.LocalData().State.Value() == state; }, seconds);
    }
};

TEST_F(GathererAcrossTheSeas, WaitsForACreatureInTheOtherSeaAndTakesItsCatchOnceItIsBack) {
    StartInTheDeepSea();
    BotController& gatherer = BuyCoralSeaGatherer();
    ASSERT_TRUE(game->RunUntil([&gatherer] { return gatherer.IsRunning(); }, 5));
    const auto where = [&gatherer] { return gatherer.GetTransform().Position(); };
    // Secures the premise: were there a complete path between the seas, the waiting checked below
    // would prove nothing.
    ASSERT_NE(Navigation::CalculatePath(where(), PlayerController::GetPlayerTransform()->Position()).status,
              PathStatus::Complete)
        << "the seas' grounds are apart";

    CapacityManager::AddDrop({{CurrencyType::c_fishbone, 50}}, 5);
    ASSERT_TRUE(RunUntilState(gatherer, BotState::MovingToObjective, 5));
    // Gives the gatherer time to get as near as its ground allows. From then on it may shift by
    // less than 0.1 in six seconds.
    Wait(2);
    const Vec3 waiting = where();
    Wait(6);
    EXPECT_EQ(gatherer.LocalData().State.Value(), BotState::MovingToObjective);
    EXPECT_LT(glm::distance(where(), waiting), 0.1f) << "it waits instead of pressing against its ground's edge";
    EXPECT_EQ(gatherer.LocalData().capacitySystem->GetCurrentCapacity(), 0) << "nothing is taken across the seas";

    // The elevator's lower dock takes the creature back to the Coral Sea, and the level is awaited
    // first so that the gatherer's time counts from its arrival.
    WarpTo(FindInScenes<SubmarineElevatorSystem>()->DownDockPosition());
    ASSERT_TRUE(game->RunUntil([] { return LevelSystem::CurrentLevelNoStatic() == kCoralSea; }, 10));
    ASSERT_TRUE(RunUntilState(gatherer, BotState::MovingToBase, 120)) << "it finds its way once the creature is back";
    EXPECT_GT(gatherer.LocalData().capacitySystem->GetCurrentCapacity(), 0);
}

}  // namespace
}  // namespace zarv
