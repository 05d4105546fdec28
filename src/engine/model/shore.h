#pragma once

#include <vector>

#include "engine/navigation/footprint.h"
#include "engine/scene/object.h"

namespace zarv {

/// Keeps scattered scenery off a disc around its object, also while that is switched off.
class Clearing : public Component {
public:
    void Describe(Fields& fields) override { fields("radius", radius); }

    float radius = 4;
};

/// Where open water ends: the outline of all the navigation ground in one tree of objects. Scenery that follows it
/// cannot drift out of step with what blocks the way.
class Shore {
public:
    Shore() = default;
    /// Of the ground on and below `tree`. Points are then [x, z] from `origin`.
    Shore(const Transform& tree, Vec3 origin);

    /// Negative in open water.
    float Distance(Vec2 point) const;
    /// The nearest point that lies at that distance.
    Vec2 Project(Vec2 point, float distance) const;
    bool IsInClearing(Vec2 point) const;

private:
    Vec2 offset{0};
    std::vector<Footprint> water;
    std::vector<Footprint> clearings;
};

}  // namespace zarv
