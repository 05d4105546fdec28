#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Shows the player where to go, mostly by taking the camera there. Its camera's object is off until then.
class HintAction : public RBehaviour {
public:
    virtual Task<> Activate(CancellationToken token = {}) = 0;
};

/// Looks at its own object and opens the quest hint view, until that is closed.
class HintCameraAction : public HintAction {
public:
    void Describe(Fields& fields) override { fields("vCam", vCam); }
    void OnEnable() override;
    void OnDisable() override;

    /// Ends as the view opens.
    Task<> Activate(CancellationToken token = {}) override;

private:
    void OnQuestHintViewClosed();

    Ref<VirtualCamera> vCam;
};

/// A camera that stays live until its caller takes it away.
class HintCameraToggleAction : public HintAction {
public:
    void Describe(Fields& fields) override { fields("vCam", vCam); }

    Task<> Activate(CancellationToken token = {}) override;
    void DeactivateManuel();

private:
    Ref<VirtualCamera> vCam;
};

/// Switches the camera's object on at that priority.
void RaiseCamera(VirtualCamera& camera, int priority);
void DropCamera(VirtualCamera& camera);

}  // namespace zarv
