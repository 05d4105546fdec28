#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/mainquest/rocket/rocket_local_data.h"

namespace zarv {

/// The line from the rocket to one control panel.
struct RocketRope {
    Ref<Object> body;
    std::vector<Ref<MeshRenderer>> ropePart;

    void Describe(Fields& fields) { fields("body", body)("ropePart", ropePart); }
};

/// The rocket's body, which gains a part with each module, and its ropes: grey to the panels that are done, and green
/// to the one whose turn it is. An index is a number of modules; more than there are parts for show the whole rocket.
class RocketGraphic : public BaseGraphic {
public:
    void Describe(Fields& fields) override;

    void Initialise(const RocketLocalData& data) { _localData = &data; }
    void SetNextActiveObject(int index);
    /// Grows that part, and then gives the view back.
    void OpenRocket(int index);

private:
    int ClampToParts(int index) const;
    void SetRocket(int index);
    void SetRope(int index);
    Task<> Grow(Ref<Transform> part);

    Material greenMaterial;
    Material grayMaterial;
    /// The hull, then one for each module. Content gives the missing ones the scale that they grow from.
    std::vector<Ref<Transform>> rocketParts;
    std::vector<RocketRope> ropes;

    const RocketLocalData* _localData = nullptr;
};

/// Takes over the view while a part grows.
class RocketCamera : public RBehaviour {
public:
    /// Above the cameras that follow the creature.
    static constexpr int kPriority = 20;

    void Describe(Fields& fields) override { fields("vCam", vCam); }

    void Activate() { vCam->SetPriority(kPriority); }
    void Inactivate() { vCam->SetPriority(0); }

private:
    Ref<VirtualCamera> vCam;
};

}  // namespace zarv
