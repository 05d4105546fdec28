/*
 * Holds the project settings in force, together with two start-up flags, in one global that is
 * local to this file. The values are a copy of the selected asset's, so the setters never alter
 * the asset itself. Selecting or applying an asset overwrites whatever the setters changed before,
 * but leaves the two flags alone.
 */
#include "game/framework/project_properties.h"

#include "engine/core/static.h"

namespace zarv {
namespace {

constexpr std::string_view kShippedAsset = "Project Properties";

struct Globals {
    Asset<ProjectPropertiesSO> selected;
    // Until an asset is applied, the getters answer with the defaults of `ProjectPropertiesSO`:
    // immediate saving, no cloud save, and every log type shown.
    ProjectPropertiesSO applied;
    bool systemUpAndRunning = false;
    bool playerReadyAndInPosition = false;
};

Static<Globals> globals;

}  // namespace

void GlobalProjectProperties::SetProperties(Asset<ProjectPropertiesSO> properties) {
    if (!properties) properties = LoadProjectPropertiesFromResources();
    // With neither a given nor a shipped asset, the earlier selection and values stay in force.
    if (!properties) return;
    globals->selected = properties;
    globals->applied = *properties;
}

void GlobalProjectProperties::ApplyProperties() {
    // Passing an empty selection on is intended to work: `SetProperties` then falls back to the
    // shipped asset.
    SetProperties(globals->selected);
}

Asset<ProjectPropertiesSO> GlobalProjectProperties::LoadProjectPropertiesFromResources() {
    return RBehaviour::Load<ProjectPropertiesSO>(kShippedAsset);
}

Asset<ProjectPropertiesSO> GlobalProjectProperties::ProjectProperties() {
    return globals->selected;
}

zarv::SaveMethod GlobalProjectProperties::SaveMethod() {
    return globals->applied.saveMethod;
}

void GlobalProjectProperties::SetSaveMethod(zarv::SaveMethod method) {
    globals->applied.saveMethod = method;
}

bool GlobalProjectProperties::CloudSave() {
    return globals->applied.cloudSave;
}

void GlobalProjectProperties::SetCloudSave(bool on) {
    globals->applied.cloudSave = on;
}

RLogType GlobalProjectProperties::LogType() {
    return globals->applied.showLogsFlag;
}

void GlobalProjectProperties::SetLogType(RLogType mask) {
    globals->applied.showLogsFlag = mask;
}

bool GlobalProjectProperties::SystemUpAndRunning() {
    return globals->systemUpAndRunning;
}

void GlobalProjectProperties::SetSystemUpAndRunning(bool up) {
    globals->systemUpAndRunning = up;
}

bool GlobalProjectProperties::PlayerReadyAndInPosition() {
    return globals->playerReadyAndInPosition;
}

void GlobalProjectProperties::SetPlayerReadyAndInPosition(bool ready) {
    globals->playerReadyAndInPosition = ready;
}

void ProjectPropertySelector::OnCreate() {
    // An empty field must not reach `SetProperties`, which would take it as a request for the
    // shipped asset and replace an earlier selection.
    if (projectProperties) GlobalProjectProperties::SetProperties(projectProperties);
}

}  // namespace zarv
