/*
 * Walks the panel through its chain of sub-quests, one at a time. Taking a sub-quest subscribes to
 * its item, spawns its enemy and lists it as active; getting the item ends the search, a claim
 * closes the sub-quest, and the payment callback raises the index and takes the next one. Progress
 * lives in `localData`, from which the HUD and the graphic redraw, and the handler saves it. Past
 * the last index the panel moves on to its repair.
 */
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/quest_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/mainquest/rocket/control_panel_controller.h"
#include "game/mainquest/rocket/control_panel_graphic.h"
#include "game/mainquest/rocket/control_panel_hud.h"
#include "game/mainquest/rocket/module_kinds.h"

namespace zarv {

namespace {

constexpr double kRespawnSeconds = 1;

void PayReward(const QuestDetails& quest) {
    if (quest.reward.type == CurrencyType::mq_experience) {
        ExperienceManager::Gain(static_cast<float>(quest.reward.amount), true);
    } else {
        EconomyManager::IncreaseCurrency(quest.reward.type, quest.reward.amount, EnumName(quest.name));
    }
}

}  // namespace

void ControlPanelController::OnWorldButtonClick() {
    if (!localData.HasQuest()) Run(ActivateQuest());
    // The button stays after the start of the repair, when the panel no longer follows the wallet.
    localData.hud->UpdateCanvas();
    localData.hud->Scroll();
}

// Takes the sub-quest at the current index; past the end it returns without touching
// `currentQuest`, which then still holds the last one.
Task<> ControlPanelController::ActivateQuest() {
    if (localData.DidCompleteAllQuests()) co_return;
    // Cleared before the spawn, since CreateQuestObject returns at once while this flag is set.
    localData.isActiveQuestDone = false;
    localData.currentQuest = localData.quests.at(static_cast<std::size_t>(localData.currentQuestIndex));
    localData.currentQuest->state = QuestState::Ongoing;
    FollowCurrentQuest();

    co_await CreateQuestObject();
    QuestManager::AddQuest(localData.currentQuest);
    localData.hud->UpdateCanvas();
    localData.graphic->UpdateMark();
    handler->SetSerialQuestData();
}

void ControlPanelController::FollowCurrentQuest() {
    localData.currentQuest->OnNeededCurrencyCollected.Add(this, &ControlPanelController::OnNeededCurrencyCollected);
}

Task<> ControlPanelController::RespawnQuestObject() {
    co_await WaitForSystemUpAndRunning();
    co_await Delay(kRespawnSeconds, Clock::Scaled);
    // Tested after the waits, because an enemy may have been marked meanwhile and a second one
    // must not join it.
    if (!localData.currentObjectTransform) co_await CreateQuestObject();
}

Task<> ControlPanelController::CreateQuestObject() {
    if (localData.isActiveQuestDone || !localData.HasQuest()) co_return;
    // Kept across the await, so the sub-quest that asked for the enemy gets its marker even if the
    // current one changes meanwhile.
    const std::shared_ptr<QuestDetails> quest = localData.currentQuest;
    questArea->Activate(quest);

    Ref<QuestTransform> marker;
    // Without an enemy for this index the marker stays empty, and both references below are
    // cleared.
    if (const std::optional<EnemyType> enemy = SpecialEnemyOf(type, localData.currentQuestIndex)) {
        marker = co_await questArea->SpawnSpecial(*enemy);
    }
    localData.currentObjectTransform = marker;
    quest->objectTransform = marker;
    EventManager::Quest::OnQuestUpdated.Invoke(quest);
}

void ControlPanelController::OnExitButtonClick() {
    // The hint follows the first exit during sub-quest 0; later sub-quests are presented by
    // PayAndMoveOn.
    if (localData.currentQuestIndex > 0 || std::exchange(localData.isExitHintDone, true)) return;
    PresentCurrentQuest();
}

void ControlPanelController::PresentCurrentQuest() {
    RAnalytics::Quest::QuestStart(localData.currentQuest->name, localData.currentQuest->questIndex);
    if (questArea) questArea->HintCamera();
}

void ControlPanelController::OnNeededCurrencyCollected() {
    localData.isActiveQuestDone = true;
    localData.currentObjectTransform = nullptr;
    localData.hud->space->UpdateUIQuests();
    localData.graphic->UpdateMark();
    questArea->Inactivate();
    localData.currentQuest->state = QuestState::NeedCollected;
    localData.OnQuestChange.Invoke();
}

void ControlPanelController::Deposit(double amount) {
    SetDepositDirectly(Need()->depositAmount + amount);
    if (amount > 0) Feedback::PlaySFX(SFXType::quest_give);
}

void ControlPanelController::SetDepositDirectly(double amount) {
    // What was held counts as handed in: with 1 collected and 2 deposited, Deposit(1) leaves 3
    // deposited and 0 collected, so their sum, which the handler tests on loading, is unchanged.
    Need()->depositAmount = amount;
    Need()->collectAmount = 0;
    localData.hud->space->UpdateUIQuests();
    handler->SetSerialQuestData();
}

void ControlPanelController::OnClaim() {
    if (!std::exchange(isClickable, false)) return;
    const std::shared_ptr<QuestDetails> quest = localData.currentQuest;
    QuestManager::RemoveQuest(quest);
    quest->OnNeededCurrencyCollected.RemoveAll(this);
    quest->state = QuestState::Completed;
    localData.hud->space->SetView(false, true);
    if (localData.DidCompleteAllQuests()) return localData.hud->UpdateCanvas();

    RAnalytics::Quest::QuestCompleted(quest->name, quest->questIndex);
    // Nothing is paid yet: the index stays on the claimed sub-quest until the callback runs
    // PayAndMoveOn.
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke({{quest->reward.type, quest->reward.amount}},
                                                   WhileAlive(this, [this] { Run(PayAndMoveOn()); }),
                                                   RewardCollectedType::Quest, EnumName(quest->name));
}

Task<> ControlPanelController::PayAndMoveOn() {
    // Payment comes first because ActivateQuest replaces `currentQuest`. After the fifth claim of
    // five the index becomes 5, no further sub-quest is taken and the panel's screen is shown
    // again.
    PayReward(*localData.currentQuest);
    ++localData.currentQuestIndex;
    Task<> activation = ActivateQuest();
    // The record moves on at once: a save made while the next enemy loads would offer the paid claim again.
    handler->SetSerialQuestData();
    co_await std::move(activation);

    if (!localData.DidCompleteAllQuests()) co_return PresentCurrentQuest();
    localData.hud->UpdateCanvas();
    localData.hud->space->SetView(true, false);
}

}  // namespace zarv
