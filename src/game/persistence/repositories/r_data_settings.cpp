/*
 * Saves each toggle under its own key. ReadToggle serves both GetToggleSetting and the settings
 * bus, so the two agree on values and defaults.
 */
#include "game/persistence/repositories/r_data_settings.h"

#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/repositories/settings_bus.h"

namespace zarv::inline GAME::inline DAL {
namespace {

bool ReadToggle(IRepository& repository, SettingsItemType type) {
    // OceanSFX and BatteryMode are off until saved otherwise; other types are on.
    const bool isOnByDefault = type != SettingsItemType::OceanSFX && type != SettingsItemType::BatteryMode;
    return repository.Get(KeyOf(RData::SETTINGS_NAME, type), isOnByDefault);
}

}  // namespace

// The function captures the repository and not this object, so the repository must outlive every
// call made through the bus.
RDataSettings::RDataSettings(IRepository& repository) : BaseRData(repository) {
    *SettingsBus::GetToggle = [&repository](SettingsItemType type) { return ReadToggle(repository, type); };
}

bool RDataSettings::GetToggleSetting(SettingsItemType type) {
    return ReadToggle(repository, type);
}

void RDataSettings::SetToggleSetting(SettingsItemType type, bool isOn) {
    repository.Set(KeyOf(RData::SETTINGS_NAME, type), isOn);
    SettingsBus::OnSettingsItemToggled.Invoke(type, isOn);
}

}  // namespace zarv::inline GAME::inline DAL
