/*
 * Gives access to each panel's repair record inside the storage entry that also holds the panel's
 * countdown flag. Panels are addressed by text, and the shared lookup turns that text into the
 * entry's key.
 */
#include "game/persistence/repositories/r_data_control_panel.h"

#include <algorithm>
#include <array>

#include "game/persistence/repositories/control_panel_entries.h"
#include "game/persistence/repositories/keyed_list.h"

namespace zarv::inline GAME::inline DAL {
namespace {

using Names = RDataControlPanel::RData;

constexpr const char* kPrefix = "CP_";
constexpr std::array kPanels = {Names::Ruddler, Names::Jets, Names::Engine, Names::Engine2};

}  // namespace

std::shared_ptr<ControlPanelDetails> RDataControlPanel::GetControlPanelDetails(const std::string& panel) {
    // The shared pointer stays usable when the list grows, unlike a reference to the entry.
    return Ensured(FindOrAddPanel(panel).controlPanelDetails);
}

void RDataControlPanel::SetControlPanelDetails(const std::string& panel, std::shared_ptr<ControlPanelDetails> details) {
    // Sets one field instead of storing a whole new entry, which would reset the countdown flag.
    FindOrAddPanel(panel).controlPanelDetails = std::move(details);
}

void RDataControlPanel::CopyDataToStorage() {
    for (const std::string panel : kPanels) {
        // Legacy keys use the text name, so the cabin's is "CP_Engine2".
        if (!repository.Exists(kPrefix + panel)) {
            continue;
        }
        const auto details = repository.GetLegacy<ControlPanelDetails>(kPrefix + panel);
        // An entry that is already there holds a migrated countdown, which an unfinished repair is still waiting on.
        if (auto* entry = FindPanel(panel); entry && details->didRepairStart && !details->didRepairFinish) {
            entry->isCountdownStarted = true;
        }
        // Has to follow the lookup above: it adds a missing entry, after which the lookup would
        // find one for every panel.
        SetControlPanelDetails(panel, details);
    }
}

bool RDataControlPanel::HasKey() {
    return std::ranges::any_of(kPanels,
                               [this](const std::string& panel) { return repository.Exists(kPrefix + panel); });
}

}  // namespace zarv::inline GAME::inline DAL
