#pragma once

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// The last lifetime-revenue milestone reached.
class RDataLTVMilestoneTracker : public BaseRData {
public:
    using BaseRData::BaseRData;

    int GetCurrentLtvIndex();
    void SetCurrentLtvIndex(int index);
};

}  // namespace zarv::inline GAME::inline DAL
