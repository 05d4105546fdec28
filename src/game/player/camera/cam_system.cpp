/*
 * Shows the virtual camera that fits the moment by activating its object and deactivating the
 * others. `Construct` hooks up the gate and level-up events, shows the start camera and only then
 * subscribes to the game state, so a state reported during the subscription is not overridden. The
 * switches here all go through `CameraChange`.
 */
#include "game/player/camera/cam_system.h"

#include "game/app/events/hud_events.h"
#include "game/app/events/player_events.h"

namespace zarv {

void CamSystem::Describe(Fields& fields) {
    fields("playerCamera", playerCamera)("startCamera", startCamera)("bossCamera", bossCamera);
    fields("winCamera", winCamera)("gateCamera", gateCamera);
}

void CamSystem::Construct(IGameStateBroker& broker) {
    EventManager::Player::OnShowGate.Add(this, &CamSystem::OnShowGate);
    EventManager::HUD::OnHideLevelUpHud.Add(this, &CamSystem::OnShowPlayerCamera);
    CameraChange(startCamera, true);
    broker.Subscribe(this, [this](GameState state) { OnGameStateChanged(state); });
}

ScreenCanvas* CamSystem::MasterCanvas() {
    // Searches the scenes only until a match is found; the first one is kept.
    if (masterCanvas) return masterCanvas.Get();
    for (ScreenCanvas* canvas : FindAllInScenes<ScreenCanvas>(Search::IncludeInactive)) {
        if (!masterCanvas && canvas->GetObject().Tag() == "MasterCanvas") masterCanvas = canvas;
    }
    return masterCanvas.Get();
}

void CamSystem::CameraChange(Ref<VirtualCamera> camera, bool isOn) {
    for (const Ref<VirtualCamera>& other : {playerCamera, startCamera, bossCamera, winCamera, gateCamera}) {
        // Skips the requested camera, so one that is already active is not switched off and on
        // again.
        if (other && other != camera) other->GetObject().SetActive(false);
    }
    if (camera) camera->GetObject().SetActive(isOn);
}

void CamSystem::OnGameStateChanged(GameState state) {
    switch (state) {
        case GameState::WaitingToStart: return CameraChange(startCamera, true);
        case GameState::Running: return CameraChange(playerCamera, true);
        case GameState::Success: return CameraChange(winCamera, true);
        // Other states keep the current camera.
        default: return;
    }
}

}  // namespace zarv
