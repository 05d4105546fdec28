#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Sits through the scenes of the statue gate, answers its keeper's call, and has him open it once all keys are won.
class GateVisitor : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;
};

}  // namespace zarv
