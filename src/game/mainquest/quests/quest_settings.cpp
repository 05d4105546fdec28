/*
 * Carries one quest's configured values over to its running QuestDetails; the required level, the
 * map level and the info for a locked quest stay behind in the settings.
 */
#include "game/mainquest/quests/quest_settings.h"

namespace zarv {

void QuestSettings::Describe(Fields& fields) {
    fields("questName", questName)("conditionQuestName", conditionQuestName)("questIndex", questIndex);
    fields("questRequiredLevel", questRequiredLevel)("mapLevel", mapLevel);
    fields("header", header)("title", title)("description", description)("hint", hint);
    fields("need", need)("reward", reward);
    fields("infoIcon", infoIcon)("infoTitle", infoTitle)("infoDescription", infoDescription);
}

void QuestSettings::ApplyTo(QuestDetails& quest) const {
    quest.name = questName;
    quest.conditionQuestName = conditionQuestName;
    quest.header = header;
    quest.title = title;
    quest.description = description;
    quest.hint = hint;
    // Allocated anew so that deposits go to the quest's own need and not to the configuration;
    // whoever still holds the earlier pointer keeps the old need.
    quest.need = std::make_shared<QuestNeed>(need.type, need.amount);
    quest.reward = reward;
    quest.questIndex = questIndex;
}

}  // namespace zarv
