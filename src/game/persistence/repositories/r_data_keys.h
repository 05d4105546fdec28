/*
 * Gathers fixed preference keys in one place and builds those that depend on an enum member.
 * Values are found by exact text, so a changed string or a renamed enum member leaves the old
 * value unread.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace zarv::inline GAME::inline DAL {

/// Keys of the local preferences. Players' files hold them, so their spelling stays as it is.
namespace RData {

// Case and separators vary from key to key and are part of the saved text, so copy them letter for
// letter.
inline constexpr const char* CURRENT_EVENT = "RED_CurrentEvent";
inline constexpr const char* LASTDATE = "RED_LastDate";
inline constexpr const char* LASTRANK = "LAST_RANK";
inline constexpr const char* OLDLASTRANK = "OLD_LAST_RANK";
inline constexpr const char* ELAPSED_TIME = "Elapsed_Time";
inline constexpr const char* CURRENT_PUZZLE_INDEX = "Current_Puzzle_Index";
inline constexpr const char* CURRENT_SPAWNER_STATE = "Current_Spawner_State";
inline constexpr const char* SUBSCRIPTION_ACTIVE = "Subscription_Active";
inline constexpr const char* FIRST_LOGIN = "First_Login_Date";
inline constexpr const char* DAILY_REWARD_DATE = "Daily_Reward_Date";
inline constexpr const char* DAILY_REWARD_CLAIMED = "Daily_Reward_Claimed";
inline constexpr const char* SUBSCRIPTION_TYPE = "Subscription_Type";
// Only the string is saved: the constant may be renamed freely, the text may not.
inline constexpr const char* TUTOTRIAL_ACTIVE = "TutorialFinish";
// This text begins with the whole of the key above, so the two are told apart only by a full
// comparison.
inline constexpr const char* TUTOTRIAL_ACTIVE_EVENT = "TutorialFinishEvent";
inline constexpr const char* BOT_COUNT = "BotCount";
inline constexpr const char* BOT_CATCH_SPEED_LEVEL = "BotCatchLevel";
// The text says cargo where the constant says capacity; search for both when tracing the value.
inline constexpr const char* BOT_CAPACITY_LEVEL = "BotCargoLevel";
// RDataEventUpgrade tests and reads this key when it moves old stat events into storage.
inline constexpr const char* EVENTUPGRADES = "Event_Upgrade";
// RDataLevel reads a record under this key, not a bare number; the number is a field of the same
// name inside it.
inline constexpr const char* LEVEL_NO = "LevelNo";
inline constexpr const char* EAT_FISH_COUNT = "Eat_Fish_Count";
inline constexpr const char* DAILY_REWARDED_COUNT = "Daily_Rewarded_Watched_Count";
inline constexpr const char* REWARDED_WATCH_DATE = "Daily_First_Rewarded_Watch_Date";
inline constexpr const char* PLAYTIME_DAY_TIME = "PLAYTIME_DAY_TIME";
inline constexpr const char* PLAYTIME_DAY_STREAK = "PLAYTIME_DAY_STREAK";
inline constexpr const char* COOLER_LEVEL = "COOLER_LEVEL_";
inline constexpr const char* PLAYER_LAST_POSITION = "PLAYER_LAST_POSITION";
inline constexpr const char* PURCHASE_BASE_IS_OPEN = "PURCHASE_BASE_IS_OPEN_";
inline constexpr const char* PURCHASE_GATE_IS_OPEN = "PURCHASE_GATE_IS_OPEN_";
inline constexpr const char* SETTINGS_NAME = "SETTINGS_NAME";

}  // namespace RData

/// The key of an enumeration member: its name between the prefix and the suffix.
template <class Enum>
std::string KeyOf(std::string_view prefix, Enum member, std::string_view suffix = {}) {
    // No separator is added, so the prefix has to bring its own: EVENT_WAIT_TIME_ and a member
    // named Start give EVENT_WAIT_TIME_Start.
    return std::string(prefix).append(EnumName(member)).append(suffix);
}

}  // namespace zarv::inline GAME::inline DAL
