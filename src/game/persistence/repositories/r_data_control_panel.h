#pragma once

#include <memory>
#include <string>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/vocabulary/control_panel.h"

namespace zarv::inline GAME::inline DAL {

/// The repair record of each of the rocket's control panels.
class RDataControlPanel : public MigratingRData {
public:
    /// The names by which the panels address their records; "Engine2" is the cabin.
    struct RData {
        static constexpr const char* Ruddler = "Ruddler";
        static constexpr const char* Jets = "Jets";
        static constexpr const char* Engine = "Engine";
        static constexpr const char* Engine2 = "Engine2";
    };

    using MigratingRData::MigratingRData;

    /// The stored record itself, added when missing.
    std::shared_ptr<ControlPanelDetails> GetControlPanelDetails(const std::string& panel);
    /// Leaves the panel's countdown as it is.
    void SetControlPanelDetails(const std::string& panel, std::shared_ptr<ControlPanelDetails> details);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
