/*
 * Finds a panel's saved entry from its text name, by turning the name into the enum value that
 * keys the storage's list.
 */
#include "game/persistence/repositories/control_panel_entries.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// Text that does not parse falls back to the rudder, so "Ruddler" works and an unknown name
// reaches the rudder's entry instead of failing.
Enums::ControlPanel PanelNamed(std::string_view name) {
    if (name == "Engine2") return Enums::ControlPanel::Cabin;
    return ParseEnum<Enums::ControlPanel>(name).value_or(Enums::ControlPanel::Rudder);
}

SharedList<ControlPanelDataDetails>& Panels() {
    return RStorage::Instance().ControlPanelDataModel->Details;
}

}  // namespace

ControlPanelDataDetails* FindPanel(std::string_view name) {
    return FindBy(Panels(), &ControlPanelDataDetails::panelName, PanelNamed(name));
}

ControlPanelDataDetails& FindOrAddPanel(std::string_view name) {
    return FindOrAdd(Panels(), &ControlPanelDataDetails::panelName, PanelNamed(name));
}

}  // namespace zarv::inline GAME::inline DAL
