#pragma once

#include <optional>

#include "engine/navigation/navigation_path.h"

namespace zarv {

/// Questions about the walkable ground, as it is with the obstacles that are enabled now.
class Navigation {
public:
    /// The nearest point of the ground, when there is one within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
    /// Both ends are first moved onto the nearest ground.
    static NavigationPath CalculatePath(Vec3 from, Vec3 to);
    /// Where `CalculatePath`'s path ends when it is complete, found more cheaply.
    static std::optional<Vec3> CompletePathEnd(Vec3 from, Vec3 to);
    /// Whether `CalculatePath` would give a complete path, found more cheaply.
    static bool CanReach(Vec3 from, Vec3 to);
};

}  // namespace zarv
