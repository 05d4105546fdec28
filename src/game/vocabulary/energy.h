#pragma once

#include <optional>
#include <string>

namespace zarv {

/// The state of the base's energy store.
struct EnergyCargoCapacityRData {
    bool didSaved = false;
    int containerCurrentEnergyAmount = 0;
    int cellCurrentAmount = 0;
    double generatorTimeRemaining = 0;  ///< Seconds.
    std::optional<std::string> offlineTime{};
    int adsWatchedToday = 0;
    std::optional<std::string> adsStartedTime{};
};

}  // namespace zarv
