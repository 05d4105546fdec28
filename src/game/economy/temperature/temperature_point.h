#pragma once

#include "game/framework/transform_object.h"
#include "game/vocabulary/temperature_type.h"

namespace zarv {

/// A hot spot in the lava fields, or a cool one. Its warmth falls off from its middle to its edge.
class TemperaturePoint : public TransformObject {
public:
    void Describe(Fields& fields) override;

    /// 0 when the target is outside; otherwise also sets `localTemperature`.
    float CalculateWeight(const Transform& character);

    float temperature = 24;
    float influenceRadius = 10;
    float influenceHeight = 5;
    float localTemperature = 0;
    bool isCoolPoint = false;
    float coolerOffset = 0;
    /// The highest heat level that this spot can drive the creature to.
    int temperatureAreaMaxLevel = 0;
    TemperatureType temperatureType = TemperatureType::Circle;

private:
    float CalculateWeightCircle(Vec3 target);
    float CalculateWeightBox(Vec3 target);
    void SetLocalTemperature(float weight, bool atCentre);
};

}  // namespace zarv
