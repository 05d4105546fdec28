#pragma once

#include "game/app/levels/level_system.h"
#include "game/progression/indicators/arrow_geometry.h"
#include "game/progression/indicators/pulse.h"

namespace zarv {

/// The home arrow, which pulses while the stomach is full. In the tutorial's pen it points at the prey instead.
class BaseIndicator : public TransformObject {
public:
    static constexpr int kOrder = arrows::kOrder;

    void Describe(Fields& fields) override;
    void Construct(ILevelSystem& levels);
    void OnLateUpdate() override;

private:
    Task<> Init();
    void ChooseTargets();
    void PlaceOnRing();
    void PulseWhileFull();

    Ref<Pulse> pulse;
    float openDistance = 15;
    float multiplier = arrows::kMetresPerUnit;
    Ref<Object> graphics;
    Ref<Object> homeImage;
    Ref<Text> distanceText;
    float minDistance = arrows::kMinDistance;
    float maxDistance = arrows::kMaxDistance;

    Ref<ILevelSystem> levelSystem;
    Ref<Transform> tutorialSpawner;
    Ref<BaseManager> baseManager;
};

}  // namespace zarv
