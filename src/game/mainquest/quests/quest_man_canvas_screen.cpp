/*
 * Fills a giver's panel from the quest details and settings, and turns its buttons into state
 * changes, analytics calls and saves. InitialiseCanvas sets the texts and icons, then hands over
 * to UpdateCanvas, which can be run again alone as the progress moves. The click handlers work on
 * the local data shared with the giver, so that data must have been handed over before the panel
 * is filled or clicked.
 */
#include "game/mainquest/quests/quest_man_canvas_screen.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/game_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/quests/quest_man_basic.h"
#include "game/mainquest/quests/quest_manager.h"

namespace zarv {

namespace {

constexpr std::string_view kFarmName = "NEMO'S FARM";

// Wraps the farm's name in a colour tag that the text widget has to interpret. A text that spells
// the name differently comes back as it was.
std::string HighlightFarm(const std::string& text) {
    return ReplaceAll(text, kFarmName, Format("<color=yellow>{0}</color>", kFarmName));
}

}  // namespace

void QuestManCanvasScreen::Describe(Fields& fields) {
    fields("header", header)("title", title)("description", description)("spaceView", spaceView);
    fields("needImage", needImage)("needText1", needText1)("needText2", needText2)("needImageFill", needImageFill);
    fields("rewardImage", rewardImage)("rewardText", rewardText);
    fields("hintButton", hintButton)("exitButton", exitButton)("completeButton", completeButton);
    fields("cheatCompleteButton", cheatCompleteButton)("questTimeCalculateButton", questTimeCalculateButton);
}

void QuestManCanvasScreen::OnEnable() {
    hintButton->OnClick.Add(this, &QuestManCanvasScreen::OnHintClick);
    exitButton->OnClick.Add(this, &QuestManCanvasScreen::OnExitClick);
    completeButton->OnClick.Add(this, &QuestManCanvasScreen::OnCompleteClick);
    if (RemoteManager::IsInCheatMode()) cheatCompleteButton->OnClick.Add(this, &QuestManCanvasScreen::OnCompleteClick);
}

void QuestManCanvasScreen::OnDisable() {
    // The cheat button is included whatever the mode is now, so a handler added in cheat mode is
    // dropped even if the mode has changed since.
    for (const Ref<Button>& button : {hintButton, exitButton, completeButton, cheatCompleteButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

void QuestManCanvasScreen::InitialiseCanvas() {
    header->SetText(Settings().header);
    title->SetText(Settings().title);
    description->SetText(_localData->IsFarmQuest() ? HighlightFarm(Settings().description) : Settings().description);
    needImage->SetSprite(CurrencyManager::GetIconByType(Quest().need->type));
    rewardImage->SetSprite(CurrencyManager::GetIconByType(Quest().reward.type));
    UpdateCanvas();
    for (const Ref<Button>& button : {cheatCompleteButton, questTimeCalculateButton}) {
        if (button) button->GetObject().SetActive(RemoteManager::IsInCheatMode());
    }
}

void QuestManCanvasScreen::UpdateCanvas() {
    const QuestNeed& need = *Quest().need;
    for (const Ref<Text>& text : {needText1, needText2}) {
        if (text) text->SetText(ProgressText());
    }
    // With 25 of 100 handed in the bar stands at 0.25. A need of zero shows as full, which also
    // avoids dividing by zero.
    needImageFill->SetFillAmount(need.amount > 0 ? static_cast<float>(need.depositAmount / need.amount) : 1);
    rewardText->SetText(FormatNumber(Quest().reward.amount));
}

void QuestManCanvasScreen::SetView(bool value, bool isSave) {
    spaceView->SetShown(value);
    // Closing by the hint or exit button passes true here, so the game is saved after the panel
    // has changed.
    if (isSave) EventManager::Game::OnSaveGameForAndroid.Invoke();
}

void QuestManCanvasScreen::OnHintClick() {
    SetView(false, true);
    if (_localData->area) _localData->area->HintCamera();
    _localData->questManBasic->OnHidePanel();
    // The exchange sets the flag and returns its old value. The first tap finds false and reports
    // the start of the quest, and later taps report the find button.
    if (std::exchange(_localData->details->didShowFirstTimeHint, true)) {
        RAnalytics::Quest::QuestFindButtonTapped(Quest().name);
    } else {
        RAnalytics::Quest::QuestStart(Quest().name, Quest().questIndex);
    }
}

void QuestManCanvasScreen::OnExitClick() {
    SetView(false, true);
    // The flag is read here but not set, so leaving by this button does not count as having seen
    // the hint.
    if (!Quest().didShowFirstTimeHint) RAnalytics::Quest::QuestStart(Quest().name, Quest().questIndex);
    _localData->OnExitButtonClick.Invoke();
}

void QuestManCanvasScreen::OnCompleteClick() {
    // The state changes before the quest leaves the manager's list, so whatever runs during the
    // change still finds the quest active.
    _localData->State.SetValue(QuestState::Completed);
    if (_localData->area) _localData->area->Inactivate();
    RAnalytics::Quest::QuestCompleted(Quest().name, Settings().questIndex);
    QuestManager::RemoveQuest(_localData->details);
}

}  // namespace zarv
