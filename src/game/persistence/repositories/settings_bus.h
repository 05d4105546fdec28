#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "game/vocabulary/settings_item_type.h"

namespace zarv {

/// How features that hold no repository learn the player's settings.
struct SettingsBus {
    /// Empty until the settings repository exists.
    static inline Static<std::function<bool(SettingsItemType)>> GetToggle;
    static inline Event<SettingsItemType, bool> OnSettingsItemToggled;
};

}  // namespace zarv
