#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Empties the factories that have risen nearby once one of their products has filled half of its store, and trades at
/// the exchanger what the Coral Sea left over.
class Farmer : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed Collect();
    Deed Trade();

    /// One trade for each visit, so that the bones are not all spent at once.
    bool hasTraded = false;
};

}  // namespace zarv
