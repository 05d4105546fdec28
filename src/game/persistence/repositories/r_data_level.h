#pragma once

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// The number of the current map, from 1.
class RDataLevel : public BaseRData {
public:
    using BaseRData::BaseRData;

    int GetLevelNo();
    void SetLevelNo(int levelNo);

    void LoadData() override;
    void CopyDataToStorage() override;
};

}  // namespace zarv::inline GAME::inline DAL
