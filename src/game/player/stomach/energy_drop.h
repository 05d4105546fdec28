#pragma once

#include "engine/physics/collider.h"

namespace zarv {

/// A component beside the creature's `SellAction` that pours the stomach into a base's energy cells.
class IEnergyDrop {
public:
    virtual ~IEnergyDrop() = default;

    /// While the energy system runs, nothing is sold.
    virtual bool OnRunning() const = 0;
    virtual int CurrentEnergyAmount() const = 0;
    virtual void DropCapacity(Collider& base, Vec3 position) = 0;
};

}  // namespace zarv
