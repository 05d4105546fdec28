#pragma once

#include "engine/core/event.h"
#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// How often the companion was summoned.
class RDataRizid : public BaseRData {
public:
    using BaseRData::BaseRData;

    int GetRizidUseCount();
    void IncreaseRizidUseCount();

    Event<int> OnRizidUseCountChanged;
};

}  // namespace zarv::inline GAME::inline DAL
