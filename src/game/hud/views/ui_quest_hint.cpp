/*
 * Closes a quest hint in the same way whether the player presses the button or the view hides for
 * another reason. Both paths meet in OnClick, which raises the closing event.
 */
#include "game/hud/views/ui_quest_hint.h"

#include "game/app/events/hud_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/mainquest/quests/quest_manager.h"

namespace zarv {

void UIQuestHint::OnEnable() {
    continueButton->OnClick.Add(this, &UIQuestHint::OnClick);
    Require<UiView>().OnHideStarted.Add(this, &UIQuestHint::OnViewHiding);
}

void UIQuestHint::OnDisable() {
    if (continueButton) continueButton->OnClick.RemoveAll(this);
    Require<UiView>().OnHideStarted.RemoveAll(this);
}

void UIQuestHint::OnClick() {
    const QuestManager::Quests& quests = QuestManager::GetQuests();
    if (quests.size() == 1 && quests.front()->name == QuestNameLibrary::Abyss) {
        EventManager::Tutorial::OnFirstQuestAccepted.Invoke();
    }
    // Raising the event may hide the view and so call OnViewHiding; the flag keeps that from
    // closing twice.
    isClosing = true;
    EventManager::HUD::OnQuestHintViewClosed.Invoke();
    isClosing = false;
}

void UIQuestHint::OnViewHiding() {
    if (!isClosing) OnClick();
}

}  // namespace zarv
