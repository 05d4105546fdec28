/*
 * Runs the two canvases that stand at a giver: the button with its progress, and the info shown
 * while the quest is locked. A click opens the screen canvas through the shared hud and moves the
 * quest's state, from which CheckState decides whether the icon and count are visible. The info
 * canvas reads nothing but settings, so it has no update of its own.
 */
#include "game/mainquest/quests/quest_man_canvas_world.h"

#include "game/app/analytics/r_analytics.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/framework/extensions/tween_extensions.h"
#include "game/mainquest/quests/quest_man_hud.h"

namespace zarv {

namespace {

constexpr float kPunchScale = 1.2f;
constexpr float kPunchDelaySeconds = 0.65f;

}  // namespace

void QuestManCanvasWorld::Describe(Fields& fields) {
    fields("needImage", needImage)("needText", needText)("button", button)("buttonText", buttonText);
    fields("worldView", worldView);
}

void QuestManCanvasWorld::OnDisable() {
    if (button) button->OnClick.RemoveAll(this);
}

void QuestManCanvasWorld::InitialiseCanvas() {
    buttonText->SetText(Settings().header);
    needImage->SetSprite(CurrencyManager::GetIconByType(Quest().need->type));
    // The first fill goes through the update too, so it also starts the punch on the text and
    // icon.
    UpdateCanvas();
}

void QuestManCanvasWorld::UpdateCanvas() {
    needText->SetText(ProgressText());
    Run(DoScalePunch(needText->GetTransform(), Vec3(1), kPunchScale, kPunchDelaySeconds));
    Run(DoScalePunch(needImage->GetTransform(), Vec3(1), kPunchScale, kPunchDelaySeconds));
}

void QuestManCanvasWorld::SetView(bool value) {
    // Runs before the view is shown, so the icon and count already match the state when it
    // appears.
    CheckState();
    worldView->SetShown(value);
}

void QuestManCanvasWorld::ShowCompletion() {
    // Raises the alpha and has no branch that lowers it again.
    if (_localData->didComplete) needImage->SetAlpha(1);
}

void QuestManCanvasWorld::CheckState() {
    const bool isTaken = _localData->State.Value() != QuestState::Null;
    needImage->GetObject().SetActive(isTaken);
    needText->GetObject().SetActive(isTaken);
    ShowCompletion();
}

void QuestManCanvasWorld::OnClick() {
    _localData->hud->screen->SetView(true, true);
    RAnalytics::Quest::QuestPanelOpened(Settings().questName, Settings().questIndex);
    // A quest whose need is already collected keeps that state. Without the check, reopening the
    // panel would throw it back to ongoing.
    if (_localData->State.Value() != QuestState::NeedCollected) _localData->State.SetValue(QuestState::Ongoing);
    // The first click has just moved the state away from Null, so the icon and count appear now.
    CheckState();
}

void QuestManCanvasWorldInfo::Describe(Fields& fields) {
    fields("icon", icon)("title", title)("description", description)("worldView", worldView);
}

void QuestManCanvasWorldInfo::ConfigSettings() {
    icon->SetSprite(Settings().infoIcon);
    title->SetText(Settings().infoTitle);
    description->SetText(Settings().infoDescription);
}

}  // namespace zarv
