#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// Which items of the Infestation quest area have been collected.
class RInfestationQuestData : public BaseRData {
public:
    struct InfestationQuestDetails {
        int index = 0;  ///< The item's position in the area.
        bool didCollect = false;

        void Describe(Fields& fields) { fields("index", index)("didCollect", didCollect); }
    };

    using BaseRData::BaseRData;

    std::vector<InfestationQuestDetails> GetControlPanelDetails();
    void SetControlPanelDetails(const std::vector<InfestationQuestDetails>& details);
};

}  // namespace zarv::inline GAME::inline DAL
