#pragma once

#include "game/persistence/prefs/repository.h"
#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/settings_item_type.h"

namespace zarv::inline GAME::inline DAL {

/// The player's toggles.
class RDataSettings : public BaseRData {
public:
    explicit RDataSettings(IRepository& repository);

    bool GetToggleSetting(SettingsItemType type);
    /// Stores the toggle, then announces it on the settings bus.
    void SetToggleSetting(SettingsItemType type, bool isOn);
};

}  // namespace zarv::inline GAME::inline DAL
