#include "game/app/events/playtime_control_events.h"
#include "game/app/shell_test.h"
#include "game/progression/playtime/playtime_control_system.h"

namespace zarv {
namespace {

/// The day check of one start, on the saved day and streak left by the last.
class PlaytimeControlTest : public ShellTest {
protected:
    PlaytimeControlTest() {
        namespace Playtime = EventManager::PlaytimeControl;
        Playtime::OnControlPlaytimeDayStreak.Add(nullptr, [this] { heard += "day "; });
        Playtime::OnResetPlaytimeDayStreak.Add(nullptr, [this] { heard += "reset "; });
        Playtime::OnControlPlaytimeWeekLogin.Add(nullptr, [this] { heard += "monday "; });
    }

    std::string heard;
};

TEST_F(PlaytimeControlTest, EachStartTellsTheNextDayAGapOrAMondayOnce) {
    struct Case {
        std::string_view stored;
        int streak;
        std::string_view now;
        std::string_view heard;
        std::string_view storedAfter;
        int streakAfter;
    };
    const Case cases[] = {
        // The first start ever is a day, but no streak and no week's login, even on a Monday.
        {"", 0, "2027-03-01 09:00:00", "day ", "2027-03-01", 0},
        // A calendar day counts, not a day's length of hours.
        {"2027-03-02", 4, "2027-03-03 00:01:00", "day ", "2027-03-03", 5},
        {"2027-03-03", 4, "2027-03-03 23:59:00", "", "2027-03-03", 4},
        {"2027-02-26", 4, "2027-03-01 08:00:00", "reset monday ", "2027-03-01", 1},  // Friday to Monday
        {"2027-02-28", 4, "2027-03-01 08:00:00", "day monday ", "2027-03-01", 5},    // Sunday to Monday
        // A clock set back before the day recorded tells nothing and keeps that day.
        {"2027-03-09", 4, "2027-03-03 12:00:00", "", "2027-03-09", 4},
        // Words where a day should be are a first start.
        {"yesterday", 4, "2027-03-03 12:00:00", "day ", "2027-03-03", 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.stored) + " to " + std::string(test.now));
        WallClock::UseVirtual(DateTime::Parse(test.now));
        auto& data = Get<RDataPlaytimeControl>();
        data.SetPlaytimeDayValue(std::string(test.stored));
        data.SetPlaytimeDayStreak(test.streak);
        heard.clear();
        auto& system = Make<PlaytimeControlSystem>();
        // A second in, once the scene's listeners are in place.
        Seconds(0.5);
        EXPECT_EQ(heard, "");
        Seconds(1);
        EXPECT_EQ(heard, test.heard);
        EXPECT_EQ(data.GetPlaytimeDayValue(), test.storedAfter);
        EXPECT_EQ(data.GetPlaytimeDayStreak(), test.streakAfter);
        // The same start never tells again.
        heard.clear();
        system.ControlPlaytimeDayStreak();
        EXPECT_EQ(heard, "");
    }
}

}  // namespace
}  // namespace zarv
