#pragma once

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/main_quest_sites.h"

namespace zarv::inline GAME::inline DAL {

/// The state of the statue site, copied in and out.
class RDataCthulhu : public BaseRData {
public:
    using BaseRData::BaseRData;

    CthulhuData GetData();
    void SetData(CthulhuData data);
};

}  // namespace zarv::inline GAME::inline DAL
