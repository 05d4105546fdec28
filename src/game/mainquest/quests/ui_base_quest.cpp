/*
 * Draws one sub-quest from a shared QuestDetails and decides whether its claim button shows and
 * can be pressed. Nothing here watches the quest, so whoever changes it must call UpdateForState
 * to see the change. Initialise has to come first, as the updates read the details without a null
 * test.
 */
#include "game/mainquest/quests/ui_base_quest.h"

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "game/economy/wallet/currency_manager.h"

namespace zarv {

void UIBaseQuest::Describe(Fields& fields) {
    fields("lockIcon", lockIcon)("icon", icon)("rewardIcon", rewardIcon)("doneIcon", doneIcon);
    fields("title", title)("hint", hint)("rewardValue", rewardValue)("claimButton", claimButton);
}

void UIBaseQuest::Initialise(std::shared_ptr<QuestDetails> quest) {
    details = std::move(quest);
    UpdateForState();
}

void UIBaseQuest::UpdateUI() {
    const QuestNeed& need = *details->need;
    icon->SetSprite(CurrencyManager::GetIconByType(need.type));
    title->SetText(details->title);
    hint->SetText(details->description + Format(" {0}/{1}", need.depositAmount, need.amount));
    rewardIcon->SetSprite(CurrencyManager::GetIconByType(details->reward.type));
    rewardValue->SetText(FormatNumber(details->reward.amount));
}

void UIBaseQuest::UpdateForState() {
    const QuestState state = details->state;
    // The range test leans on Null being the first state and NeedCollected the last. It throws
    // before any widget has changed.
    if (state < QuestState::Null || state > QuestState::NeedCollected) throw ArgumentError("state");
    UpdateUI();
    lockIcon->GetObject().SetActive(state == QuestState::Null);
    doneIcon->GetObject().SetActive(state == QuestState::Completed);
    CheckButtonInteractable();
}

void UIBaseQuest::CheckButtonInteractable() {
    const bool isRunning = details->state == QuestState::Ongoing || details->state == QuestState::NeedCollected;
    claimButton->GetObject().SetActive(isRunning);
    // A need of 5 with 4 deposited leaves the button visible but disabled; 5 or more enables it.
    if (isRunning) claimButton->SetInteractable(details->need->amount <= details->need->depositAmount);
}

}  // namespace zarv
