/*
 * Turns remote quest configuration text into a list of records and back. The text is parsed into a
 * local list first, so a failed parse leaves both the current list and the stored text as they
 * were.
 */
#include "game/mainquest/quests/quest_remote_settings.h"

#include <optional>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zarv {

namespace {

using RemoteList = std::vector<QuestRemoteData>;

std::optional<RemoteList> ParseList(const std::string& text) {
    try {
        // Asking for an optional list leaves the caller one failure to test: a JsonError and an
        // empty result both arrive as nullopt.
        return FromJson<std::optional<RemoteList>>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void QuestRemoteData::Describe(Fields& fields) {
    fields("questName", questName)("questConditionName", questConditionName);
    fields("needType", needType)("needAmount", needAmount)("rewardType", rewardType)("rewardAmount", rewardAmount);
    fields("extraRewardType", extraRewardType)("extraRewardAmount", extraRewardAmount);
    fields("adRewardMultiply", adRewardMultiply);
}

void QuestRemoteSettings::DeserializeJson(const std::string& text) {
    std::optional<RemoteList> parsed = ParseList(text.empty() ? jsonStr : text);
    if (!parsed) {
        Log::Warning("Failed to deserialize quest remote data.");
        return;
    }
    remoteDataList = std::move(*parsed);
    jsonStr = text;
}

void QuestRemoteSettings::SerializeJson() {
    jsonStr = ToJson(remoteDataList);
    // The JSON goes in as an argument because its own braces would be read as placeholders in a
    // format string.
    Log::Info("{}", jsonStr);
}

}  // namespace zarv
