#pragma once

#include "engine/scene/asset.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// `Immediate` writes the preferences after every value set; `OnPause` saves on pause, focus loss and quit.
ZARV_ENUM(SaveMethod, Immediate, OnPause);

ZARV_ENUM(RLogType, None = 0, General = 1, Info = 2, Warning = 4, Error = 8);
ZARV_FLAGS(RLogType);

inline constexpr RLogType kAllLogTypes = RLogType::General | RLogType::Info | RLogType::Warning | RLogType::Error;

/// The project-wide settings, as content holds them.
struct ProjectPropertiesSO {
    SaveMethod saveMethod = SaveMethod::Immediate;
    bool cloudSave = false;
    RLogType showLogsFlag = kAllLogTypes;

    void Describe(Fields& fields) {
        fields("saveMethod", saveMethod)("cloudSave", cloudSave)("showLogsFlag", showLogsFlag);
    }
};

/// The settings in force, and the two gates on which the start of nearly every feature waits.
class GlobalProjectProperties {
public:
    /// Selects and applies an asset; without one, the shipped asset if it exists.
    static void SetProperties(Asset<ProjectPropertiesSO> properties = {});
    /// Copies the selected asset's values, selecting the shipped asset when there is none yet.
    static void ApplyProperties();
    /// The asset "Project Properties", or none.
    static Asset<ProjectPropertiesSO> LoadProjectPropertiesFromResources();
    static Asset<ProjectPropertiesSO> ProjectProperties();

    static zarv::SaveMethod SaveMethod();
    static void SetSaveMethod(zarv::SaveMethod method);
    static bool CloudSave();
    static void SetCloudSave(bool on);
    /// The mask of `RLog`.
    static RLogType LogType();
    static void SetLogType(RLogType mask);

    /// Raised for good once the level scenes are loaded.
    static bool SystemUpAndRunning();
    static void SetSystemUpAndRunning(bool up);
    /// Raised for good shortly after the player has been placed.
    static bool PlayerReadyAndInPosition();
    static void SetPlayerReadyAndInPosition(bool ready);
};

/// Makes the game use its asset in place of the shipped one.
class ProjectPropertySelector : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("projectProperties", projectProperties); }
    void OnCreate() override;

private:
    Asset<ProjectPropertiesSO> projectProperties;
};

}  // namespace zarv
