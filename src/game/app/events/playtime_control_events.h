#pragma once

#include "engine/core/event.h"

namespace zarv {

/// Login streaks.
namespace EventManager::PlaytimeControl {

/// The daily login streak has grown.
inline Event<> OnControlPlaytimeDayStreak;
inline Event<> OnResetPlaytimeDayStreak;
/// The player has logged in on a Monday.
inline Event<> OnControlPlaytimeWeekLogin;

}  // namespace EventManager::PlaytimeControl

}  // namespace zarv
