#pragma once

#include <string_view>

#include "game/persistence/storage/models/control_panel_data_model.h"

namespace zarv::inline GAME::inline DAL {

// A panel is named by a text: "Jets", "Engine", "Cabin" or "Engine2" for the cabin, and any other for the rudder.

ControlPanelDataDetails* FindPanel(std::string_view name);
ControlPanelDataDetails& FindOrAddPanel(std::string_view name);

}  // namespace zarv::inline GAME::inline DAL
