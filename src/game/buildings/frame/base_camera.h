#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Takes over the view while its site is being presented.
class BaseCamera : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("vCam", vCam); }
    void DescribeOperations(Operations& operations) override;

    void Activate();
    void Inactivate();

    Ref<VirtualCamera> vCam;
};

}  // namespace zarv
