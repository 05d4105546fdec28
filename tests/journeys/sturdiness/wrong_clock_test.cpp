/*
 * Moves the clock back, far ahead and to the calendar's end, through absences and restarts, and
 * checks that the wallet loses nothing and the farm's store stays within its limits. Changes
 * within a test build on one another, each starting from the time the last one left.
 */
#include "driver/autoplayer/autoplayer.h"
#include "game/buildings/farm/farm_collection.h"
#include "game/economy/wallet/economy_manager.h"
#include "journeys/sturdiness/sturdiness_test.h"

namespace zarv {
namespace {

constexpr double kDay = 24 * 3600;
// Ten years from March 2027 hold the leap days of 2028, 2032 and 2036: 10 * 365 + 3 = 3653.
constexpr double kTenYears = 3653 * kDay;

class WrongClock : public SturdinessTest {
protected:
    void SetUp() override {
        Seed(1);
        PlaceSave("late");
        Start();
        // Leaves spawners and timers counting.
        Autoplayer(*game).Play(20);
    }

    void ExpectToSurvive(const Action& changeOfClock) {
        const double wallet = EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone);
        changeOfClock();
        EXPECT_GE(EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone), wallet);
        Wait(2);
        // Looked up after the change, since a restart replaces the game and its scene objects.
        const FarmDetails& farm = FindInScenes<FarmCollection>()->GetFarmController(FarmType::A)->GetFarmData().details;
        EXPECT_GE(farm.collectedAmount, 0);
        EXPECT_LE(farm.collectedAmount, farm.maxCapacity);
        ExpectSoundState();
    }
};

TEST_F(WrongClock, SetBackADay) {
    ExpectToSurvive([this] { game->Away(-kDay); });
    ExpectToSurvive([this] { Restart(-kDay); });
    ExpectPlayGoesOn();
}

TEST_F(WrongClock, SetOnByTenYearsAndPutRightAgain) {
    ExpectToSurvive([this] { game->Away(kTenYears); });
    ExpectToSurvive([this] { Restart(kTenYears); });
    // Undoes both jumps above, ten years each, in one step.
    ExpectToSurvive([this] { Restart(-2 * kTenYears); });
    ExpectPlayGoesOn();
}

TEST_F(WrongClock, SetToTheLastHourOfTheCalendar) {
    const double secondsToTheEnd = (DateTime(9999, 12, 31, 23) - DateTime::Now()).TotalSeconds();
    ExpectToSurvive([&] { Restart(secondsToTheEnd); });
    // Waits that would end after the calendar does, such as a module's repair, stop at its last moment.
    Autoplayer(*game).Play(120);
    // Less than an hour of the calendar is left here, so a day's absence reaches past its end.
    ExpectToSurvive([this] { game->Away(kDay); });
}

}  // namespace
}  // namespace zarv
