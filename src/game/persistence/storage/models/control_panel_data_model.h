#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/fields.h"
#include "game/vocabulary/control_panel.h"
#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

/// A rocket module's repair and its countdown.
struct ControlPanelDataDetails {
    Enums::ControlPanel panelName = Enums::ControlPanel::Engine;
    std::shared_ptr<ControlPanelDetails> controlPanelDetails = std::make_shared<ControlPanelDetails>();
    std::int64_t targetTime = 0;  ///< File time of the countdown's end, 0 when not set.
    bool isCountdownStarted = false;
    bool isCountdownFinished = false;

    void Describe(Fields& fields) {
        fields("panel", panelName)("details", controlPanelDetails)("time", targetTime);
        fields("started", isCountdownStarted)("finished", isCountdownFinished);
    }
};

struct ControlPanelDataModel {
    SharedList<ControlPanelDataDetails> Details = NewList<ControlPanelDataDetails>();

    void Describe(Fields& fields) { fields("Details", Details); }
};

}  // namespace zarv::inline GAME::inline DAL
