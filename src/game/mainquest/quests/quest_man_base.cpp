/*
 * Carries one quest from its settings through its saved record to the deposits and back into the
 * record. OnStart applies the settings, gives the HUD the shared local data and lays the saved
 * progress over the settings before the canvases are drawn. A deposit updates the need, redraws,
 * checks for completion and saves. GetData and SaveQuest pass the need as a pointer, not field by
 * field.
 */
#include "game/mainquest/quests/quest_man_base.h"

#include "engine/core/format.h"
#include "game/app/bridges/feedback.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/quests/quest_extra_reward.h"
#include "game/mainquest/quests/quest_man_hud.h"
#include "game/mainquest/quests/quest_manager.h"

namespace zarv {

void QuestManBase::Describe(Fields& fields) {
    fields("questSettings", questSettings)("tBase", tBase)("area", area)("localData", localData);
}

void QuestManBase::OnStart() {
    localData.settings = questSettings;
    // The settings come first, so that the progress GetData loads wins over them.
    questSettings->ApplyTo(*localData.details);
    localData.hud->Initialise(localData);
    GetData();
    localData.hud->InitialiseCanvas();
    // A farm quest has no area in the shared data, which later code tests for null; GetQuestArea
    // still returns the linked one.
    localData.area = localData.IsFarmQuest() ? nullptr : area;
}

void QuestManBase::Show() {
    // A quest already taken keeps its canvas whatever its condition says; only an untaken one with
    // an unmet condition shows the info canvas.
    if (HasActive() || HasCondition()) {
        localData.hud->world->SetView(true);
    } else {
        localData.hud->worldInfo->SetView(true);
    }
}

void QuestManBase::Hide() {
    localData.hud->world->SetView(false);
    localData.hud->worldInfo->SetView(false);
    localData.hud->screen->SetView(false, false);
}

std::shared_ptr<QuestNeed> QuestManBase::Need() const {
    return localData.details->need;
}

void QuestManBase::Deposit(double amount) {
    // Adds to what is already handed in: with 3 deposited, an amount of 2 makes the total 5. An
    // amount of zero still redraws and saves, but stays silent.
    SetDepositDirectly(Need()->depositAmount + amount);
    if (amount > 0) Feedback::PlaySFX(SFXType::quest_give);
}

void QuestManBase::SetDepositDirectly(double amount) {
    QuestNeed& need = *Need();
    need.depositAmount = amount;
    // What was carried now counts as handed in. Left as it was, it would count twice in
    // IsNeedGathered: 5 deposited of 8 plus the same 5 still carried would make 10 and pass.
    need.collectAmount = 0;
    localData.hud->UpdateCanvas();
    // Reaching the need exactly is enough. This only sets the flag and updates the canvases; the
    // quest's state does not change here.
    if (need.amount <= need.depositAmount) {
        localData.didComplete = true;
        localData.hud->screen->CheckCompleteButton();
        localData.hud->world->ShowCompletion();
    }
    SaveQuest();
}

bool QuestManBase::HasCondition() const {
    return QuestManager::IsConditionMet(localData.details->conditionQuestName);
}

QuestArea* QuestManBase::GetQuestArea() const {
    return area.Get();
}

void QuestManBase::GetData() {
    // A quest without a record starts with the values from its settings, which become its first
    // record.
    if (!QuestManager::HasDataWithThatName(GetQuestNameLibrary())) return SaveQuest();
    const QuestDetailData& saved = *QuestManager::GetQuestDetails(GetQuestNameLibrary())->questDetailData;
    QuestDetails& quest = *localData.details;
    quest.state = saved.state;
    quest.need = saved.questNeed;
    // The required amount follows the settings, not the record: saved as 4 of 10 with a setting of
    // 12, the quest goes on as 4 of 12.
    quest.need->amount = questSettings->need.amount;
    quest.fullComplete = saved.isQuestCompleted;
    quest.didShowFirstTimeHint = saved.isShowFirstTimeHint;
}

void QuestManBase::SaveQuest() {
    QuestDetails& quest = *localData.details;
    quest.baseTransform = nullptr;
    quest.objectTransform = nullptr;
    const std::shared_ptr<QuestData> record = QuestManager::GetQuestDetails(GetQuestNameLibrary());
    QuestDetailData& saved = *record->questDetailData;
    saved.isQuestCompleted = quest.fullComplete;
    saved.isShowFirstTimeHint = quest.didShowFirstTimeHint;
    saved.questNeed = quest.need;
    saved.state = quest.state;
    QuestManager::SetQuestDetails(record);
}

void QuestManBase::SetQuestSettingsFromRemote(QuestNameLibrary questName, QuestExtraReward* extraReward) {
    QuestDetails& quest = *localData.details;
    if (quest.state == QuestState::Completed) return RemoveExcessCurrency();
    const std::optional<QuestRemoteData> remote = QuestManager::GetQuestRemoteData(questName);
    if (!remote) return;
    quest.conditionQuestName = remote->questConditionName;
    quest.need->type = remote->needType;
    quest.need->amount = remote->needAmount;
    quest.reward = {remote->rewardType, remote->rewardAmount};
    if (extraReward) extraReward->SetRewardData(remote->extraRewardType, remote->extraRewardAmount);
    // The amount may have changed under a running quest: with 6 gathered, a need lowered from 8 to
    // 5 turns Ongoing into NeedCollected. Only the details change here; the State value has to be
    // set by the caller afterwards.
    if (HasActive()) RefreshQuestStatus();
}

void QuestManBase::RemoveExcessCurrency() {
    const CurrencyType type = Need()->type;
    if (type == CurrencyType::mq_farmLevel || !EconomyManager::HasCurrency(type)) return;
    // A later quest that gathers the same item owns what the wallet holds of it; taking that at every start would
    // lose all that the player had gathered and not yet handed in.
    if (QuestManager::IsGatheredBesides(type, GetQuestNameLibrary())) return;
    EconomyManager::DecreaseCurrency(type, EconomyManager::GetCurrencyAmount(type),
                                     Format("Removed excess quest currency '{0}'", type));
}

// Meant for a quest that is taken and not completed, because it overwrites any state, Null and
// Completed included.
void QuestManBase::RefreshQuestStatus() {
    localData.details->state = IsNeedGathered() ? QuestState::NeedCollected : QuestState::Ongoing;
}

bool QuestManBase::IsNeedGathered() const {
    const QuestNeed& need = *Need();
    return need.collectAmount + need.depositAmount >= need.amount;
}

}  // namespace zarv
