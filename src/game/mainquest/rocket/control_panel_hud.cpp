/*
 * Connects the panel's canvases to the data they share: clicks become events there, and the HUD
 * passes setup and redraws on and scrolls the list of sub-quests. Initialise must run before a
 * click or a scroll, which read that data.
 */
#include "game/mainquest/rocket/control_panel_hud.h"

#include <algorithm>

namespace zarv {

namespace {

constexpr float kTopOfList = 1;
constexpr float kScrollSeconds = 0.75f;
/// How much nearer to the top the list stays for each row below the current one.
constexpr float kLiftPerRow = 0.07f;

}  // namespace

void ControlPanelCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("button", button);
}

void ControlPanelCanvasWorld::OnDisable() {
    if (button) button->OnClick.RemoveAll(this);
}

void ControlPanelCanvasWorld::OnClick() {
    _localData->hud->space->SetView(true, true);
    _localData->OnWorldButtonClick.Invoke();
}

void ControlPanelCanvasSpaceMessage::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("continueButton", continueButton);
}

void ControlPanelCanvasSpaceMessage::OnDisable() {
    if (continueButton) continueButton->OnClick.RemoveAll(this);
}

void ControlPanelHUD::Describe(Fields& fields) {
    fields("world", world)("space", space)("message", message)("scrollbar", scrollbar);
}

void ControlPanelHUD::Initialise(ControlPanelLocalData& data) {
    _localData = &data;
    world->Initialise(data);
    space->Initialise(data);
    message->Initialise(data);
    InitialiseCanvas();
}

// `message` is left out here and in UpdateCanvas, since its versions of both are empty.
void ControlPanelHUD::InitialiseCanvas() {
    world->InitialiseCanvas();
    space->InitialiseCanvas();
}

void ControlPanelHUD::UpdateCanvas() {
    world->UpdateCanvas();
    space->UpdateCanvas();
}

void ControlPanelHUD::Scroll() {
    const int rows = _localData->QuestCount();
    const auto rowsBelow = static_cast<float>(rows - _localData->currentQuestIndex - 1);
    const float shareBelow = rows == 0 ? 0 : std::clamp(rowsBelow / static_cast<float>(rows), 0.f, 1.f);
    // With five rows and index 1, three lie below: 0.6 + 0.21 gives 0.81. Index 0 gives 1.08 and
    // is held at 1; an index past the end gives a negative value and is held at 0.
    const float target = std::clamp(shareBelow + rowsBelow * kLiftPerRow, 0.f, 1.f);

    scrollbar->SetValue(kTopOfList);
    // A running scroll is stopped first, or two tweens would move the bar at once.
    scrollTween.Kill();
    scrollTween = tween::Value(this, kTopOfList, target, kScrollSeconds, [this](float value) {
                      scrollbar->SetValue(value);
                  }).Ease(Ease::InOutSine);
}

}  // namespace zarv
