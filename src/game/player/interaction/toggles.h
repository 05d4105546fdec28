/*
 * Declares two switches of the same shape, one for a collider and one for a virtual camera. The
 * public operations pass on or off to a private Switch, which holds the check for an unset target.
 */
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

// Switches for scripted sequences. Each operation answers whether there was anything to switch.

class InteractionToggle : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("collider", collider); }
    void DescribeOperations(Operations& operations) override;

    Task<bool> Activate() { return Switch(true); }
    Task<bool> Inactivate() { return Switch(false); }

private:
    Task<bool> Switch(bool on);

    // May stay unset; both operations then answer false.
    Ref<Collider> collider;
};

// Works through priority alone and leaves the camera enabled or disabled as it was.
class CameraToggle : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("vCamera", vCamera); }
    void DescribeOperations(Operations& operations) override;

    Task<bool> Activate() { return Switch(true); }
    Task<bool> Inactivate() { return Switch(false); }

private:
    Task<bool> Switch(bool on);

    Ref<VirtualCamera> vCamera;
};

}  // namespace zarv
