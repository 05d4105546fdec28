#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/tween_handle.h"
#include "game/framework/transform_object.h"

namespace zarv {

/// The submarine that rides between the seas: its propeller, its wake and the camera of the ride.
class SubmarineElevator : public TransformObject {
public:
    void Describe(Fields& fields) override;

    void StartMove();
    void StopMove();
    void StopWind() { windParticle->Stop(); }
    void SetActive(bool active) { GetObject().SetActive(active); }
    void StartSmoke(float yOffset);
    Task<> PlayWind();
    void ToggleSubmarineCam(bool on) { submarineCam->SetActive(on); }

    Ref<Object> submarineCam;

private:
    Ref<Transform> fanGo;
    Ref<ParticleSystem> windParticle;
    Ref<ParticleSystem> fanParticle;
    Tween fanTween;
};

}  // namespace zarv
