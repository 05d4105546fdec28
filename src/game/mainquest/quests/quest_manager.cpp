/*
 * Keeps the active quests in static shared state and turns wallet gains into quest events. A gain
 * refreshes the quests that need that currency, announces the update, and then tells those for
 * which the player holds enough. Opening the in-game view runs the same path again for the quests
 * in the list. Saved records are read and written through the repository passed to Construct,
 * which has to run before the static lookups.
 */
#include "game/mainquest/quests/quest_manager.h"

#include <algorithm>

#include "game/app/events/economy_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

// Replaces the whole shared state, so quests listed before this call are dropped. Without a
// settings asset the remote lookup later answers with nothing.
void QuestManager::Construct(RDataQuest& questData) {
    *shared = {.questData = questData, .quests = {}, .remoteSettings = questRemoteSettings};
    if (questRemoteSettings) questRemoteSettings->DeserializeJson(RemoteManager::GetQuestSettingsData());
}

void QuestManager::OnEnable() {
    EventManager::Economy::OnCurrencyIncreased.Add(this, &QuestManager::OnCurrencyIncreased);
    EventManager::HUD::OnInGameViewOpened.Add(this, &QuestManager::OnInGameViewOpened);
}

void QuestManager::OnDisable() {
    EventManager::Economy::OnCurrencyIncreased.Remove(this, &QuestManager::OnCurrencyIncreased);
    EventManager::HUD::OnInGameViewOpened.Remove(this, &QuestManager::OnInGameViewOpened);
}

bool QuestManager::HasDataWithThatName(const std::string& questName) {
    // A record that was never filled has no need, and so counts as no data.
    return GetQuestDetails(questName)->questDetailData->questNeed != nullptr;
}

std::shared_ptr<QuestData> QuestManager::GetQuestDetails(const std::string& questName) {
    return shared->questData->GetQuest(questName);
}

void QuestManager::SetQuestDetails(std::shared_ptr<QuestData> questData) {
    shared->questData->SetQuest(std::move(questData));
}

std::shared_ptr<SerialQuestData> QuestManager::GetSerialQuestData(const std::string& questName) {
    return shared->questData->GetSerialQuest(questName);
}

void QuestManager::SetSerialQuestData(const std::string& questName, const SerialQuestData& questData) {
    shared->questData->SetSerialQuest(questName, questData);
}

bool QuestManager::IsGatheredBesides(CurrencyType type, const std::string& questName) {
    return shared->questData->IsGatheredBesides(type, questName);
}

bool QuestManager::IsConditionMet(QuestNameLibrary conditionQuestName) {
    // Null is answered before any lookup. Other names are judged by the saved state, not by the
    // list of active quests.
    return conditionQuestName == QuestNameLibrary::Null ||
           GetQuestDetails(EnumName(conditionQuestName))->questDetailData->state == QuestState::Completed;
}

void QuestManager::AddQuest(std::shared_ptr<QuestDetails> quest) {
    // Duplicates are told by pointer, not by name, so a quest has to be passed as the same details
    // object each time.
    if (std::ranges::count(shared->quests, quest) > 0) return;
    shared->quests.push_back(quest);
    EventManager::Quest::OnQuestAdded.Invoke(quest);
    quest->state = QuestState::Ongoing;
}

void QuestManager::RemoveQuest(std::shared_ptr<QuestDetails> quest) {
    // The event depends on something having been erased, so removing a quest twice announces it
    // once.
    if (std::erase(shared->quests, quest) > 0) EventManager::Quest::OnQuestRemoved.Invoke(quest);
}

QuestManager::Quests QuestManager::GetQuestByType(CurrencyType type) {
    // Filters a copy. The shared list stays whole, and a caller can loop over the result while
    // handlers add or remove quests.
    Quests found = shared->quests;
    std::erase_if(found, [type](const auto& quest) { return quest->need->type != type; });
    return found;
}

std::optional<QuestRemoteData> QuestManager::GetQuestRemoteData(QuestNameLibrary questName) {
    if (!shared->remoteSettings) return std::nullopt;
    const std::vector<QuestRemoteData>& records = shared->remoteSettings->remoteDataList;
    const auto found = std::ranges::find(records, questName, &QuestRemoteData::questName);
    return found == records.end() ? std::nullopt : std::optional(*found);
}

void QuestManager::OnCurrencyIncreased(CurrencyType type) {
    for (const std::shared_ptr<QuestDetails>& quest : GetQuestByType(type)) {
        const double owned = EconomyManager::GetCurrencyAmount(type);
        QuestNeed& need = *quest->need;
        if (type == CurrencyType::mq_farmLevel) {
            // A level counts as handed in at once, so the quest hears of it from half its need on. Its site checks.
            need.depositAmount = owned;
            need.collectAmount = 0;
        } else {
            need.collectAmount = owned;
        }
        // With 100 needed and 30 handed in, 70 remain, and a wallet of 70 is enough. For a farm
        // level of 10, level 5 leaves 5 and passes, while level 4 leaves 6 and does not.
        const double remaining = need.amount - need.depositAmount;
        // Sent before the check below, so listeners also hear of gains that are not yet enough.
        EventManager::Quest::OnQuestUpdated.Invoke(quest);
        if (owned < remaining) continue;
        // Cleared first, so handlers of the event below find no target left on the quest.
        quest->objectTransform = nullptr;
        // Can fire again on later gains while the quest stays listed and the amount still
        // suffices, so handlers must bear repeats.
        quest->OnNeededCurrencyCollected.Invoke();
    }
}

void QuestManager::OnInGameViewOpened() {
    // Loops over a copy because the events raised inside may change the shared list.
    for (const std::shared_ptr<QuestDetails>& quest : Quests(shared->quests)) OnCurrencyIncreased(quest->need->type);
}

}  // namespace zarv
