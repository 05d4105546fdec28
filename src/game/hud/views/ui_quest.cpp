/*
 * Fills one row of the quest list and points the player to the quest's target. Show writes the
 * texts and, through HintVisible, looks up a quest area or a giver; OnClick then uses what was
 * found. Release must clear both before the row serves another quest.
 */
#include "game/hud/views/ui_quest.h"

#include "engine/core/format.h"
#include "game/app/analytics/r_analytics.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/quests/quest_man_basic.h"

namespace zarv {

void UIQuest::Describe(Fields& fields) {
    fields("button", button)("icon", icon)("title", title)("hint", hint)("value", value)("hintImage", hintImage);
}

void UIQuest::OnDisable() {
    if (button) button->OnClick.RemoveAll(this);
}

void UIQuest::Show(const QuestDetails& quest) {
    const QuestNeed& need = *quest.need;
    // Both amounts count: 3 deposited and 4 collected of 10 read as 7/10.
    const double gathered = need.depositAmount + need.collectAmount;
    questName = quest.name;
    icon->SetSprite(CurrencyManager::GetIconByType(need.type));
    title->SetText(quest.title);
    hint->SetText(quest.hint);
    value->SetText(Format("{0}/{1}", gathered, need.amount));
    HintVisible(gathered >= need.amount, quest.objectTransform.Get());
}

void UIQuest::Release() {
    questName = QuestNameLibrary::Null;
    questManBasic = nullptr;
    questArea = nullptr;
}

void UIQuest::HintVisible(bool done, QuestTransform* questObject) {
    // Once a giver is held the lookup is skipped. An area among the object's parents takes
    // precedence over a giver.
    if (!done && questObject && !questManBasic) {
        questArea = questObject->FindInParents<QuestArea>();
        if (!questArea) questManBasic = questObject->Find<QuestManBasic>();
    }
    const bool canFind = !done && (questManBasic || questArea);
    hintImage->SetActive(canFind);
    button->SetInteractable(canFind);
}

void UIQuest::OnClick() {
    // A giver's own area comes first; a giver without one answers through OnHidePanel instead.
    if (QuestArea* area = questManBasic ? questManBasic->GetQuestArea() : questArea.Get()) {
        area->HintCamera();
    } else if (questManBasic) {
        questManBasic->OnHidePanel();
    }
    RAnalytics::Quest::QuestFindButtonTapped(questName);
}

}  // namespace zarv
