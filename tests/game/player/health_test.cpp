/*
 * Drives a live player in the lagoon through damage, regrowth, death and revival, and checks
 * points, screen text and effects. Damage enters as an invoked event, time passes through waits,
 * and the outcome is read back from the health part. The fixture fixes the stats first, so the
 * expected numbers can be worked out by hand.
 */
#include "game/app/events/player_events.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/state/game_system.h"
#include "support/player_test.h"

namespace zarv {
namespace {

class HealthTest : public PlayerTest {
protected:
    // FullHealth comes after the HP stat, so a test begins with 50 points. With a shield of 1,
    // damage arrives undivided.
    HealthTest() {
        dataFolder.Write("remote.json", R"({"healthbar_open_level": 1})");
        options.remoteConfig = dataFolder.Path() / "remote.json";
        StartInLagoon();
        SetStat(StatName::HP, 50);
        SetStat(StatName::Shield, 1);
        SetStat(StatName::HealthRegen, 4);
        Parts().playerHealth->FullHealth();
    }

    static void Hit(float damage, bool showBar = false) {
        REventHandler::PlayerActions::OnDamagePlayer.Invoke(damage, EnemyType::Piranha, showBar);
    }
    float Points() const { return Parts().playerHealth->CurrentHealth(); }
};

TEST_F(HealthTest, TheShieldDividesDamageAndHalvesRoundToEven) {
    SetStat(StatName::Shield, 2);
    // With a shield of 2, 5 becomes 2.5 and rounds to 2, 7 becomes 3.5 and rounds to 4, and 0.4
    // becomes 0.2 and rounds to 0. The three hits take 6 points in all, hence 44/50.
    for (const auto& [damage, dealt] : {std::pair(5.f, 2.f), {7.f, 4.f}, {0.4f, 0.f}}) {
        const float before = Points();
        Hit(damage);
        EXPECT_EQ(before - Points(), dealt) << damage;
    }
    EXPECT_TRUE(OnScreen("44/50"));
}

TEST_F(HealthTest, GrowsBackThreeSecondsAfterTheLastHitAndAtOnceAtABase) {
    Hit(10);
    Wait(2.5);
    // The second hit restarts the three seconds: without that, points would already be growing 2.9
    // seconds later.
    Hit(10);
    Wait(2.9);
    EXPECT_EQ(Points(), 30);
    // Four seconds after the last hit there has been one second of growth at 4 a second, so 30
    // becomes 34. Six more seconds would add 24, but growth stops at 50.
    Wait(1.1);
    EXPECT_NEAR(Points(), 34, 0.2f);
    Wait(6);
    EXPECT_EQ(Points(), 50);

    SetStat(StatName::HP, 80);
    EXPECT_TRUE(OnScreen("50/80"));
    Trigger({0, 0, 0}).SetTag("Base");
    Wait(0.1);
    EXPECT_EQ(Points(), 80);
}

TEST_F(HealthTest, AHitShowsForTwoSecondsAndTheGaugeOnlyWhenAsked) {
    const Vignette& vignette = Player().Require<Vignette>();
    Hit(1);
    Wait(1);
    EXPECT_FALSE(Part("Gauge").ActiveSelf());
    EXPECT_FLOAT_EQ(vignette.Intensity(), 0.5f);

    // The first hit left 49 points, so this one leaves 37 of 50, which is 74 percent. It also
    // renews the vignette, whose first two seconds would end during the wait.
    Hit(12, true);
    Wait(1.9);
    EXPECT_TRUE(Part("Gauge").ActiveSelf());
    EXPECT_EQ(Part("Percent").Require<Text>().PlainText(), "%74");
    EXPECT_FLOAT_EQ(vignette.Intensity(), 0.5f);
    Wait(0.8);
    EXPECT_FALSE(Part("Gauge").ActiveSelf());
    EXPECT_EQ(vignette.Intensity(), 0);
}

TEST_F(HealthTest, DiesOnceAndComesBackWhereItIsPut) {
    int deaths = 0;
    EventManager::Player::OnPlayerDead.Add(&Player(), [&] { ++deaths; });
    Hit(50);
    Hit(50);
    // Five seconds is longer than the regrowth delay, so zero points here show that the dead do
    // not grow back.
    Wait(5);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(*GameSystem::currentState, GameState::Fail);
    EXPECT_EQ(Part("Creature").GetTransform().LocalScale(), Vec3(0));

    const Vec3 start = kLagoon + Vec3(20, 0, 0);
    Player().Agent().SetPosition(start);
    FindInScenes<GameSystem>()->SetGameRunning();
    Wait(0.5);
    EXPECT_EQ(Points(), 50);
    EXPECT_LT(FlatDistance(PlayerController::GetPlayerGraphicPosition(), start), 0.01f);
    EXPECT_EQ(Part("Creature").GetTransform().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace zarv
