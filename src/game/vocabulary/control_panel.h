#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace zarv {

namespace Enums {

/// The rocket's modules.
ZARV_ENUM(ControlPanel, Rudder, Jets, Engine, Cabin);

}  // namespace Enums

/// How far a module's repair has come.
struct ControlPanelDetails {
    bool didRepairStart = false;
    bool didRepairFinish = false;
    bool didSkipped = false;
    bool didCompleted = false;

    void Describe(Fields& fields) {
        fields("didRepairStart", didRepairStart)("didRepairFinish", didRepairFinish)("didSkipped", didSkipped);
        fields("didCompleted", didCompleted);
    }
};

}  // namespace zarv
