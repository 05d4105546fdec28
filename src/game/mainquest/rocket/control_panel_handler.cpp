/*
 * Rebuilds the chain of sub-quests from the configuration and one saved record, and writes that
 * record back. Earlier sub-quests are restored as finished from the index alone, and the current
 * one gets its saved progress. Initialise must come first, as loading and saving work on the
 * shared data it sets.
 */
#include "game/mainquest/rocket/control_panel_handler.h"

#include "game/mainquest/quests/quest_manager.h"

namespace zarv {

Enums::ControlPanel ControlPanelHandler::GetPanelEnum() const {
    using enum Enums::ControlPanel;
    // The result keys the saved record; the module table likewise pairs Engine2 with the cabin's
    // chain.
    if (panelName == "Engine2") return Cabin;
    return ParseEnum<Enums::ControlPanel>(panelName).value_or(Rudder);
}

void ControlPanelHandler::InitialiseDatas() {
    const std::shared_ptr<SerialQuestData> saved = GetSerialQuestData();
    // A saved index of -1 becomes 0 here, but the loop compares the raw value, so no sub-quest is
    // resumed and the panel has none taken.
    _localData->currentQuestIndex = std::max(0, saved->currentQuestIndex);
    for (const Asset<QuestSettings>& settings : _localData->configs->quests) {
        const auto index = std::ssize(_localData->quests);
        const auto quest = std::make_shared<QuestDetails>();
        settings->ApplyTo(*quest);
        quest->baseTransform = tBase;
        _localData->quests.push_back(quest);
        // With a saved index of 2 in a chain of five, 0 and 1 are completed, 2 is resumed, and 3
        // and 4 stay as configured.
        if (index < saved->currentQuestIndex) {
            quest->need->depositAmount = quest->need->amount;
            quest->state = QuestState::Completed;
        } else if (index == saved->currentQuestIndex) {
            Resume(quest, *saved->questDetailData);
        }
    }
}

void ControlPanelHandler::Resume(const std::shared_ptr<QuestDetails>& quest, const QuestDetailData& saved) {
    if (saved.questNeed) {
        // Type and amount follow the present configuration; the saved need contributes the
        // progress.
        saved.questNeed->type = quest->need->type;
        saved.questNeed->amount = quest->need->amount;
        quest->need = saved.questNeed;
    }
    quest->didShowFirstTimeHint = saved.isShowFirstTimeHint;
    quest->fullComplete = saved.isQuestCompleted;
    _localData->currentQuest = quest;

    const QuestNeed& need = *quest->need;
    // A need of 3 is met by 1 held and 2 handed in.
    const bool isNeedMet = need.collectAmount + need.depositAmount >= need.amount;
    // A claim whose reward was never collected is so offered again.
    quest->state = isNeedMet && quest->fullComplete ? saved.state : QuestState::Ongoing;
    if (quest->state != QuestState::Ongoing && quest->state != QuestState::NeedCollected) return;
    _localData->isActiveQuestDone = isNeedMet;
    QuestManager::AddQuest(quest);
}

std::shared_ptr<SerialQuestData> ControlPanelHandler::GetSerialQuestData() const {
    return QuestManager::GetSerialQuestData(EnumName(GetPanelEnum()));
}

void ControlPanelHandler::SetSerialQuestData() const {
    const QuestDetails& quest = *_localData->currentQuest;
    const std::string name = EnumName(GetPanelEnum());
    const QuestDetailData detail{.isQuestCompleted = quest.fullComplete,
                                 .isShowFirstTimeHint = quest.didShowFirstTimeHint,
                                 .questNeed = quest.need,
                                 .state = quest.state};
    QuestManager::SetSerialQuestData(
        name, {{name, std::make_shared<QuestDetailData>(detail)}, _localData->currentQuestIndex});
}

}  // namespace zarv
