#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// Which items of the StrayAnchors quest area have been collected.
class RStrayAnchorsQuestData : public BaseRData {
public:
    struct StrayAnchorsQuestDetails {
        int index = 0;  ///< The item's position in the area.
        bool didCollect = false;

        void Describe(Fields& fields) { fields("index", index)("didCollect", didCollect); }
    };

    using BaseRData::BaseRData;

    std::vector<StrayAnchorsQuestDetails> GetDetails();
    void SetDetails(const std::vector<StrayAnchorsQuestDetails>& details);
};

}  // namespace zarv::inline GAME::inline DAL
