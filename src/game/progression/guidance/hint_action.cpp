/*
 * Moves the view by switching virtual cameras on and off. HintCameraAction runs in two halves:
 * Activate raises the camera and opens the hint view, and the event of the view closing drops the
 * camera again.
 */
#include "game/progression/guidance/hint_action.h"

#include "engine/scene/object.h"
#include "game/app/events/hud_events.h"

namespace zarv {

namespace {

constexpr int kQuestHintPriority = 20;
constexpr double kArrivalSeconds = 1.5;

}  // namespace

void RaiseCamera(VirtualCamera& camera, int priority) {
    // The priority is set first, so the camera never becomes active with an old one. DropCamera
    // goes the other way round for the same reason.
    camera.SetPriority(priority);
    camera.GetObject().SetActive(true);
}

void DropCamera(VirtualCamera& camera) {
    camera.GetObject().SetActive(false);
    camera.SetPriority(0);
}

void HintCameraAction::OnEnable() {
    EventManager::HUD::OnQuestHintViewClosed.Add(this, &HintCameraAction::OnQuestHintViewClosed);
}

void HintCameraAction::OnDisable() {
    EventManager::HUD::OnQuestHintViewClosed.Remove(this, &HintCameraAction::OnQuestHintViewClosed);
}

Task<> HintCameraAction::Activate(CancellationToken token) {
    vCam->SetFollow(GetTransform());
    vCam->SetLookAt(GetTransform());
    RaiseCamera(*vCam, kQuestHintPriority);
    // Gives the camera time to arrive before the view covers the screen. The clock is scaled, so
    // the wait stands still while game time does.
    co_await Delay(kArrivalSeconds, Clock::Scaled, token);
    EventManager::HUD::OnQuestHintViewOpened.Invoke();
}

void HintCameraAction::OnQuestHintViewClosed() {
    DropCamera(*vCam);
}

Task<> HintCameraToggleAction::Activate(CancellationToken) {
    vCam->GetObject().SetActive(true);
    co_return;
}

void HintCameraToggleAction::DeactivateManuel() {
    vCam->GetObject().SetActive(false);
}

}  // namespace zarv
