/*
 * Decides whether the conditions of a deal hold, and converts their configs to and from JSON. A
 * config builds its condition on first use and keeps it, and each question put to that condition
 * reads the tutorial flag, level, quest or clock afresh. For content, ReadJson picks the config
 * class by the member name and fills its fields, and WriteJson produces the same shape.
 */
#include "game/progression/conditions/condition_configs.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "game/app/bridges/progress_flags.h"
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/progression/conditions/condition_helper.h"

namespace zarv::Conditions {

namespace {

constexpr double kSecondPastMidnight = 1;

bool InTutorial() {
    return *TutorialFlag::isTutorial;
}

// A quest without detail data reads as a default record, so callers can look at its fields without
// a null check.
QuestDetailData SavedQuest(const char* name) {
    const std::shared_ptr<QuestData> quest = QuestManager::GetQuestDetails(name);
    return quest->questDetailData ? *quest->questDetailData : QuestDetailData{};
}

}  // namespace

ICondition& BaseConditionConfig::GetCondition() {
    if (!Condition) Condition = Make();
    return *Condition;
}

// The start of the window is fixed here, as text. With a duration of 7200 seconds, a weekday
// condition made at any hour of a Monday has the window from 00:00:01 to 02:00:01 of that Monday.
DateCondition::DateCondition(DateData data) : _data(std::move(data)) {
    dateTimeValue = _data.IsDayOfWeek() ? ConditionHelper::FormatDate(DateTime::Today().AddSeconds(kSecondPastMidnight))
                                        : _data.customDate;
}

bool DateCondition::IsConditionMet() const {
    if (InTutorial()) return false;
    // The duration begins at 0, which leaves no moment inside the window, so SetExpirationDuration
    // has to be called before this can be true.
    const bool inWindow = ConditionHelper::IsDateWithinExpirationRange(dateTimeValue, _expirationDuration);
    if (_data.IsCustomDate()) return inWindow;
    // Both tests matter: the weekday alone would hold again a week later, and a long window alone
    // would run on into the following days.
    if (_data.IsDayOfWeek()) return ConditionHelper::IsToday(_data.dayOfWeek) && inWindow;
    return false;
}

bool LevelCondition::IsConditionMet() const {
    // The manager's level is one below the level that the requirement is written in. With
    // requiredLevel 5, a current level of 4 passes as 4 + 1 >= 5, and 3 does not.
    return !InTutorial() && ExperienceManager::GetCurrentLevel() + 1 >= requiredLevel;
}

bool EventCondition::IsConditionMet() const {
    return !InTutorial();
}

bool RizidOpenCondition::IsConditionMet() const {
    return _dataMainQuest && _dataMainQuest->GetQuestCompleted("MainQuest_Rizid");
}

bool TutorialCompleteCondition::IsConditionMet() const {
    return SavedQuest("BoneFeast").isQuestCompleted;
}

bool ZarvbossOpenCondition::IsConditionMet() const {
    const QuestState state = SavedQuest("KingOfTheSeas").state;
    return state == QuestState::Ongoing || state == QuestState::Completed || state == QuestState::NeedCollected;
}

ConditionConfigRef ConditionConfigRef::Make(ConditionTypes type) {
    switch (type) {
        case ConditionTypes::Date: return {std::make_shared<DateConditionConfig>()};
        case ConditionTypes::Level: return {std::make_shared<LevelConditionConfig>()};
        case ConditionTypes::Event: return {std::make_shared<EventConditionConfig>()};
        case ConditionTypes::Rizid_Open: return {std::make_shared<RizidOpenConfig>()};
        case ConditionTypes::Tutorial_Complete: return {std::make_shared<TutorialCompleteConditionConfig>()};
        case ConditionTypes::Zarvboss_Open: return {std::make_shared<ZarvbossOpenConditionConfig>()};
    }
    // Every enumerator returns above, so only a number cast to the enum from outside them gets
    // here.
    throw ArgumentError(fmt::format("{} is no kind of condition", static_cast<int>(type)));
}

void ConditionConfigRef::ReadJson(const Json& json) {
    // Exactly one member is demanded because only the first is read below; a second would be
    // dropped without a word.
    if (!json.is_object() || json.size() != 1) {
        throw JsonError(
            "a condition is one member named for its kind, such as { \"Level\": { \"requiredLevel\": 5 } }");
    }
    const auto member = json.begin();
    const std::string& kind = member.key();
    const Json& fields = member.value();
    const std::optional<ConditionTypes> type = ParseEnum<ConditionTypes>(kind);
    if (!type) throw JsonError(fmt::format("\"{}\" is no kind of condition", kind));
    *this = Make(*type);
    // The fields go into a config that was just made, so nothing carries over from an earlier one.
    // Its condition is not built yet, and the first GetCondition will therefore see the values
    // read here.
    ReadField(fields, FieldOf(*config), {.strict = true});
}

void ConditionConfigRef::WriteJson(Json& json) const {
    if (!config) {
        json = nullptr;
        return;
    }
    Json fields;
    WriteField(fields, FieldOf(*config));
    json = Json::object();
    json[std::string(EnumName(config->ConditionType()))] = std::move(fields);
}

}  // namespace zarv::Conditions
