#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

ZARV_ENUM(DropType, FishBone, Diamond);

struct DropCollection {
    Template fishBone;

    /// Only fish bones have a prop; any other type throws `OutOfRangeError`.
    const Template& GetDropByType(DropType type) const;

    void Describe(Fields& fields) { fields("fishBone", fishBone); }
};

/// Leaves the remains of a meal drifting in the water for a while. They are only for show.
class DropManager : public RBehaviour {
public:
    static void DropObject(DropType type, Vec3 position, Quat rotation = kNoRotation);
};

}  // namespace zarv
