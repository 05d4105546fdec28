#pragma once

#include <memory>
#include <optional>

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/companion.h"

namespace zarv::inline GAME::inline DAL {

/// The companion's live state and its building's upgrades. Only Rizid has any.
class RDataCompanion : public BaseRData {
public:
    using BaseRData::BaseRData;

    /// A copy of the live state.
    std::optional<RizidData> GetData(Companions companion);
    /// An exit time that is no date is saved as now.
    void SetData(Companions companion, const RizidData& data);
    /// The record of the key-value repository, changed in place. The storage's list only seeds it.
    std::shared_ptr<RizidBuildingData> GetBuildingData(Companions companion);
    void SetBuildingData(Companions companion, const RizidBuildingData& data);
};

}  // namespace zarv::inline GAME::inline DAL
