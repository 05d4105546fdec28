#pragma once

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/main_quest_sites.h"

namespace zarv::inline GAME::inline DAL {

/// The seismograph and its portal, copied in and out.
class RDataSeismograph : public BaseRData {
public:
    using BaseRData::BaseRData;

    SeismographData GetData();
    void SetData(SeismographData data);
    SeismographPortalData GetPortalData();
    void SetPortalData(SeismographPortalData data);

    void LoadData() override;
    void CopyDataToStorage() override;
};

}  // namespace zarv::inline GAME::inline DAL
