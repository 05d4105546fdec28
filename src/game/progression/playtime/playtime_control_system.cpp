#include "game/progression/playtime/playtime_control_system.h"

#include "game/app/events/playtime_control_events.h"

namespace zarv {
namespace {

namespace Playtime = EventManager::PlaytimeControl;

constexpr std::string_view kDayForm = "yyyy-MM-dd";
constexpr int kMonday = 1;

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
    const std::optional<DateTime> last = TryGetLastLoginDate();
    if (!last) {
        SetInitialLoginData();
        return;
    }
    const int days = CalculateDaysDifference(*last);
    // The same day, or a clock set back before the day recorded: nothing to tell until it passes.
    if (days <= 0) return;
    if (days == 1)
        IncrementDayStreak();
    else
        ResetLoginStreak();
    CheckMondayLogin();
}

std::optional<DateTime> PlaytimeControlSystem::TryGetLastLoginDate() const {
    const std::string stored = rDataPlaytimeControl->GetPlaytimeDayValue();
    if (stored.empty()) return std::nullopt;
    return DateTime::TryParseExact(stored, kDayForm);
}

int PlaytimeControlSystem::CalculateDaysDifference(const DateTime& lastLoginDate) {
    return static_cast<int>((DateTime::Now() - lastLoginDate).TotalDays());
}

void PlaytimeControlSystem::SetInitialLoginData() {
    // The first day is a day played, but no streak yet and no week's login.
    SetLoginData(DateTime::Now());
    Playtime::OnControlPlaytimeDayStreak.Invoke();
}

void PlaytimeControlSystem::IncrementDayStreak() {
    rDataPlaytimeControl->SetPlaytimeDayStreak(rDataPlaytimeControl->GetPlaytimeDayStreak() + 1);
    SetLoginData(DateTime::Now());
    Playtime::OnControlPlaytimeDayStreak.Invoke();
}

void PlaytimeControlSystem::ResetLoginStreak() {
    rDataPlaytimeControl->SetPlaytimeDayStreak(1);
    SetLoginData(DateTime::Now());
    Playtime::OnResetPlaytimeDayStreak.Invoke();
}

void PlaytimeControlSystem::CheckMondayLogin() {
    if (DateTime::Now().DayOfWeek() == kMonday) Playtime::OnControlPlaytimeWeekLogin.Invoke();
}

void PlaytimeControlSystem::SetLoginData(const DateTime& date) {
    rDataPlaytimeControl->SetPlaytimeDayValue(date.ToString(kDayForm));
}

}  // namespace zarv
