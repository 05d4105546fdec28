#pragma once

namespace zarv {

/// How far heat has weakened the creature. The Coral Sea has no lava, so it is always at full strength.
struct TemperatureManager {
    /// Multiplies the swim speed and divides catch times; 1 while the creature is cool.
    static float StatFactor() { return 1; }
};

}  // namespace zarv
