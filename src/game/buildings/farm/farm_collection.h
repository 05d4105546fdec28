#pragma once

#include "game/buildings/farm/farm_controller.h"

namespace zarv {

/// Every farm of both seas, hidden ones included, once the levels have loaded.
class FarmCollection : public RBehaviour {
public:
    void Construct() { Run(Init()); }

    /// Null when no farm is of that type.
    FarmController* GetFarmController(FarmType type) const;

private:
    Task<> Init();

    std::vector<Ref<FarmController>> farms;
};

}  // namespace zarv
