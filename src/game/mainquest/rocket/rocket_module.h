#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/navigation/navigation_agent.h"
#include "game/mainquest/rocket/rocket_controller.h"

namespace zarv {

/// A repaired module on its way from its control panel to the rocket, under a camera of its own.
class RocketModule : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("agent", agent)("vCam", vCam); }
    void OnUpdate() override;

    void Spawn(RocketController& destination);

private:
    Ref<NavigationAgent> agent;
    Ref<VirtualCamera> vCam;

    Ref<RocketController> rocket;
};

}  // namespace zarv
