#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "game/persistence/repositories/migrating_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// The countdowns of timer gates, by tag, and of the rocket's control panels, by panel name.
class RDataWaitTime : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// A time never stored reads as now, and keeps that value.
    std::string GetWaitTime(const std::string& tag);
    void SetWaitTime(const std::string& tag, const std::string& time);
    std::string GetTargetTime(const std::string& tag);
    void SetTargetTime(const std::string& tag, const std::string& time);
    bool GetIsCountdownStarted(const std::string& tag);
    void SetCountdownStarted(const std::string& tag, bool isStarted);

    /// Now, while the panel has no target.
    DateTime GetControlPanelTargetTime(const std::string& panel);
    void SetControlPanelTargetTime(const std::string& panel, DateTime time);
    /// The flags of a panel that has no entry read as false and cannot be set.
    bool GetIsControlPanelCountdownStarted(const std::string& panel);
    void SetControlPanelCountdownStarted(const std::string& panel, bool isStarted);
    bool GetIsCountdownFinished(const std::string& panel);
    void SetIsCountdownFinished(const std::string& panel, bool isFinished);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
