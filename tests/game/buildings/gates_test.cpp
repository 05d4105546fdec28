/*
 * Plays through gates and a purchasable base in a running game: the player walks up, buys or
 * reaches a level, and the tests compare the wallet, the on-screen labels, the navigation mesh and
 * the analytics. StartWith places the building, GoTo and Leave bring the player to it and away,
 * and Restart shows what survives in the saved data. Clicks go through the button by Press or
 * straight to the controller by OnClick, which also tests the controller's own refusals.
 */
#include "engine/camera/camera.h"
#include "engine/injection/lifetime_scope.h"
#include "engine/navigation/navigation.h"
#include "game/app/bridges/hud_views.h"
#include "game/app/events/base_events.h"
#include "game/app/events/player_events.h"
#include "game/buildings/bases/purchase_base_controller.h"
#include "game/buildings/buildings_test.h"
#include "game/buildings/gates/purchase_gate_controller.h"
#include "game/buildings/gates/timer_gate_controller.h"

namespace zarv {
namespace {

// Counts how often the level-up screen is asked for. It must be installed before the level is
// reached, or the request passes it by.
struct LevelUpScreen : Tracked, IViewSystem {
    void ShowLevelUpView() override { ++timesShown; }
    void ShowUpgradeButtonView() override {}
    void HideUpgradeButtonView() override {}

    int timesShown = 0;
};

class Gates : public BuildingsTest {
protected:
    // Three units short of the lagoon point along z, where the tests stand to bring up a gate's
    // label or button.
    static constexpr Vec3 kBeforeGate = kLagoon + Vec3(0, 0, -3);

    /// Whether the mesh runs through it; its door must agree.
    bool IsOpen(std::string_view name) const {
        const GateController& gate = The<GateController>(name);
        // The gate is passable when the mesh has a point within 0.3 of its position. The door must
        // then be sunk to -4.5, and stand at 0 otherwise, so each call checks both.
        const bool passable = Navigation::SamplePosition(gate.GetTransform().Position(), 0.3f).has_value();
        EXPECT_FLOAT_EQ(gate.gateTransform->LocalPosition().y, passable ? -4.5f : 0) << name;
        return passable;
    }

    /// The level's own shows take no screen from the test.
    void ReachLevelQuietly(int shownLevel) {
        ReachLevel(shownLevel);
        // The restart comes after the level is reached, so that the test goes on from the saved
        // level and not from a level-up in progress.
        Restart();
        Leave();
    }
};

TEST_F(Gates, LevelGatesOpenOneByOneBeforeTheLevelUpScreenAndStayOpen) {
    StartWith(R"({"extends": "buildings/level_gate", "name": "First", "with": {"level": 2}},
                 {"extends": "buildings/level_gate", "name": "Second", "position": [20, 0, 0], "with": {"level": 2}},
                 {"extends": "buildings/level_gate", "name": "Later", "position": [-20, 0, 0], "with": {"level": 3}},
                 {"extends": "buildings/tutorial_gate", "position": [0, 0, 20]})");
    EXPECT_TRUE(IsOpen("TutorialGate"));
    GoTo(kBeforeGate);
    EXPECT_TRUE(OnScreen("Need Level 2"));
    EXPECT_FALSE(IsOpen("First"));

    LevelUpScreen screen;
    HudViews::Install(screen);
    const Transform* shown = nullptr;
    EventManager::Player::OnShowGate.Add(&screen, [&](Transform& gate) { shown = &gate; });
    ReachLevel(2);
    // Stops at the moment the show turns to Second. First must be open by then and Second still
    // shut, which proves that they open in turn.
    ASSERT_TRUE(game->RunUntil([&] { return shown == The<GateController>("Second").gateTransform.Get(); }, 20));
    EXPECT_TRUE(IsOpen("First"));
    EXPECT_FALSE(IsOpen("Second"));
    // After 2.3 seconds Second is open and in the middle of the view, yet the level-up screen
    // still waits. It comes within the next 0.4 seconds, once.
    Wait(2.3);
    EXPECT_TRUE(IsOpen("Second"));
    EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(shown->Position()).x, 0.5f, 0.05f);
    EXPECT_EQ(screen.timesShown, 0);
    Wait(0.4);
    EXPECT_EQ(screen.timesShown, 1);

    // Counted before the restart, because gates that open again from the saved level must not
    // report the area a second time.
    const std::size_t reports = Analytics("area_unlocked").size();
    Restart();
    EXPECT_TRUE(IsOpen("First") && IsOpen("Second"));
    EXPECT_FALSE(IsOpen("Later"));
    EXPECT_EQ(Analytics("area_unlocked").size(), reports);
    GoTo(kBeforeGate);
    EXPECT_FALSE(OnScreen("Need Level 2"));
}

TEST_F(Gates, APurchaseGateTakesItsWholePriceOnceAndOpensAtEveryStart) {
    StartWith(R"({"extends": "buildings/purchase_gate", "with": {"id": 900, "level": 2, "price": 250}})");
    const auto refuses = [&](double wallet) {
        SetWallet(wallet);
        GoTo(kBeforeGate);
        EXPECT_FALSE(OnScreen("Buy").value().pressable);
        // Called past the button, which cannot be pressed, so the controller itself must turn the
        // purchase down.
        The<PurchaseGateController>("PurchaseGate").OnClick();
        EXPECT_EQ(Wallet(), wallet);
        Leave();
    };
    // Here the money is enough but the level is missing; in the next call the level is there and
    // the wallet is 0.05 short of 250.
    refuses(1000);
    ReachLevelQuietly(2);
    refuses(249.95);

    SetWallet(600);
    GoTo(kBeforeGate);
    Press("250");
    // A second click right after the purchase must not charge again: 600 - 250 leaves 350.
    The<PurchaseGateController>("PurchaseGate").OnClick();
    Wait(2.5);
    EXPECT_EQ(Wallet(), 350);
    EXPECT_TRUE(IsOpen("PurchaseGate"));

    Restart();
    GoTo(kBeforeGate);
    Wait(1.5);
    EXPECT_TRUE(IsOpen("PurchaseGate"));
    EXPECT_FALSE(OnScreen("Buy"));
}

class TimerGates : public Gates {
protected:
    // Buys the gate for 5 of 12 purple bottles, which leaves 7, and returns while the player still
    // stands before it.
    void Buy() {
        StartWith(R"({"extends": "buildings/timer_gate", "with": {"id": 900, "price": 5}})");
        ReachLevelQuietly(6);
        SetWallet(12, CurrencyType::c_bottle_purple);
        GoTo(kBeforeGate);
        Press("Buy");
    }
};

TEST_F(TimerGates, ShutsWhenTheTimeIsUpButNeverOnThePlayer) {
    Buy();
    // A click on a gate already bought must take no second payment.
    The<TimerGateController>("TimerGate").OnClick();
    EXPECT_EQ(Wallet(CurrencyType::c_bottle_purple), 7);
    Wait(0.5);
    // Half a second into a ten-minute countdown, the label shows the first second gone.
    EXPECT_TRUE(OnScreen("00:09:59"));
    Wait(2);

    GoTo(kLagoon + Vec3(0, 0, 10));
    EXPECT_FALSE(Player().CanPositionSave());
    // Twelve minutes away outlast the ten of the countdown, but the gate stays open as long as the
    // player is beyond it.
    game->Away(720);
    Wait(12);
    EXPECT_TRUE(IsOpen("TimerGate"));

    const std::size_t reports = Analytics("area_unlocked").size();
    // With the player gone the gate shuts within 5.2 seconds. Saving the position is allowed
    // again, and no area is reported.
    Leave();
    Wait(5.2);
    EXPECT_FALSE(IsOpen("TimerGate"));
    EXPECT_TRUE(Player().CanPositionSave());
    EXPECT_EQ(Analytics("area_unlocked").size(), reports);
    GoTo(kBeforeGate);
    EXPECT_TRUE(OnScreen("Buy").value().pressable);
}

TEST_F(TimerGates, KeepsItsCountdownOverARestartAndTakesAnUnreadableOneAsOver) {
    Buy();
    Leave();
    // One minute away leaves about nine on the countdown, so the gate must come up open.
    Restart(60);
    Wait(1.5);
    EXPECT_TRUE(IsOpen("TimerGate"));

    // The key ends in the id 900 that Buy gave the gate. The text is no date, and the gate must
    // then start shut.
    FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataWaitTime>().SetTargetTime("TIMER_GATE_900", "soon");
    Restart();
    Wait(1.5);
    EXPECT_FALSE(IsOpen("TimerGate"));
}

TEST_F(BuildingsTest, ABoughtBaseReplacesItsRuinForGood) {
    StartWith(R"({"extends": "buildings/buying_base", "with": {"id": 900, "price": 250}})");
    // One counter serves both events, so 2 means each was raised once, and not again by the second
    // click, provided neither stands in for the other.
    int announcements = 0;
    EventManager::Base::OnAreaChanged.Add(nullptr, [&] { ++announcements; });
    EventManager::Base::OnNewBaseUnlocked.Add(nullptr, [&] { ++announcements; });
    // Base and ruin must be opposites at each call: exactly one of them is active.
    const auto isBuilt = [&] {
        const bool built = The<BaseManager>("Base").GetObject().ActiveInHierarchy();
        EXPECT_NE(The<Transform>("Ruin").GetObject().ActiveSelf(), built);
        return built;
    };

    SetWallet(249.95);
    GoTo(kLagoon);
    EXPECT_FALSE(OnScreen("Buy").value().pressable);
    EXPECT_FALSE(isBuilt());
    SetWallet(600);
    Press("Buy");
    The<PurchaseBaseController>("BuyingBase").OnClick();
    EXPECT_TRUE(isBuilt());
    EXPECT_EQ(announcements, 2);

    Restart();
    GoTo(kLagoon);
    EXPECT_TRUE(isBuilt());
    EXPECT_FALSE(OnScreen("Buy"));
    EXPECT_EQ(Wallet(), 350);
}

}  // namespace
}  // namespace zarv
