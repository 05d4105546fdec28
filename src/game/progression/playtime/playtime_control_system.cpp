#include "game/progression/playtime/playtime_control_system.h"

#include "engine/core/date_time.h"
#include "game/app/events/playtime_control_events.h"

namespace zarv {
namespace {

constexpr std::string_view kDayForm = "yyyy-MM-dd";

}  // namespace

void PlaytimeControlSystem::Construct(RDataPlaytimeControl& data) {
    rDataPlaytimeControl = data;
    Run(OnControlPlaytimeDayStreak());
}

Task<> PlaytimeControlSystem::OnControlPlaytimeDayStreak() {
    // Those who subscribe while the scene is built hear it.
    co_await Delay(1, Clock::Scaled);
    ControlPlaytimeDayStreak();
}

void PlaytimeControlSystem::ControlPlaytimeDayStreak() {
    namespace Playtime = EventManager::PlaytimeControl;
    RDataPlaytimeControl& data = *rDataPlaytimeControl;
    const DateTime now = DateTime::Now();
    const std::string today = now.ToString(kDayForm);
    const std::optional<DateTime> last = DateTime::TryParseExact(data.GetPlaytimeDayValue(), kDayForm);
    if (!last) {
        data.SetPlaytimeDayValue(today);
        Playtime::OnControlPlaytimeDayStreak.Invoke();
        return;
    }
    const int days = static_cast<int>((now - *last).TotalDays());
    if (days <= 0) return;
    data.SetPlaytimeDayValue(today);
    if (days == 1) {
        data.SetPlaytimeDayStreak(data.GetPlaytimeDayStreak() + 1);
        Playtime::OnControlPlaytimeDayStreak.Invoke();
    } else {
        data.SetPlaytimeDayStreak(1);
        Playtime::OnResetPlaytimeDayStreak.Invoke();
    }
    if (now.DayOfWeek() == 1) Playtime::OnControlPlaytimeWeekLogin.Invoke();
}

}  // namespace zarv
