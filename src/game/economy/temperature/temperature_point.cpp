/*
 * Gives a point's pull on a position as a weight that falls from 1 at its middle to 0 at its edge,
 * in a sphere or a box. A weight above 0 also refreshes the local temperature, which callers read
 * afterwards.
 */
#include "game/economy/temperature/temperature_point.h"

#include <algorithm>

namespace zarv {

namespace {

constexpr float kCoolEdge = 0.99f;
constexpr float kHotEdge = 0.9f;

}  // namespace

void TemperaturePoint::Describe(Fields& fields) {
    fields("temperature", temperature)("influenceRadius", influenceRadius)("influenceHeight", influenceHeight);
    fields("isCoolPoint", isCoolPoint)("coolerOffset", coolerOffset);
    fields("temperatureAreaMaxLevel", temperatureAreaMaxLevel)("temperatureType", temperatureType);
}

float TemperaturePoint::CalculateWeight(const Transform& character) {
    const Vec3 target = character.Position();
    return temperatureType == TemperatureType::Circle ? CalculateWeightCircle(target) : CalculateWeightBox(target);
}

void TemperaturePoint::SetLocalTemperature(float weight, bool atCentre) {
    const float edge = temperature * (isCoolPoint ? kCoolEdge : kHotEdge);
    // A hot point of 100 is 90 at its edge, so a weight of 0.5 gives 95 before the offset is taken
    // off.
    const float local = atCentre ? temperature : Fmap(weight, 0, 1, edge, temperature);
    localTemperature = local - coolerOffset;
}

float TemperaturePoint::CalculateWeightCircle(Vec3 target) {
    const float distance = glm::distance(target, GetTransform().Position());
    // This also returns for a radius of 0, before the division below.
    if (distance >= influenceRadius) return 0;
    const float weight = 1 - distance / influenceRadius;
    SetLocalTemperature(weight, distance < 1);
    return weight;
}

float TemperaturePoint::CalculateWeightBox(Vec3 target) {
    const Vec3 offset = glm::abs(target - GetTransform().Position());
    const float halfWidth = influenceRadius / 2;
    const float halfHeight = influenceHeight / 2;
    if (offset.x >= halfWidth || offset.z >= halfWidth || offset.y >= halfHeight) return 0;
    // The nearest face decides: with halves of 5 and 2.5, offsets of 1, 2 and 1 in x, y and z give
    // 0.8, 0.2 and 0.8, so 0.2.
    const float weight = std::min({1 - offset.x / halfWidth, 1 - offset.z / halfWidth, 1 - offset.y / halfHeight});
    SetLocalTemperature(weight, offset.x < 1 && offset.y < 1 && offset.z < 1);
    return weight;
}

}  // namespace zarv
